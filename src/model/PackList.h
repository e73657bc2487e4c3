// The bag: numbered slots holding props and equipment pieces, the prop and reward sheets, the bag
// requests (fetch, sell, use) and the merge of the bag and equipment blocks that replies carry.
// A singleton; main thread only. Props in the slots belong to the bag and are deleted when their
// slot is emptied; pieces belong to the equipment list, and a piece sits in one slot at a time.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvListenerList.h"
#include "model/PackGrid.h"
#include "model/PropInfo.h"
#include "model/RewardGroupInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class Equip;
struct EquipInfo;
class EquipList;
class IPackItem;
class PackListDelegate;

class PackList : public KvHttpPost1Delegate {
public:
    static constexpr unsigned char kUpdateCode = 160;

    static PackList* instance();
    // The player's state and listeners back to a new instance's and the equipment list emptied (the
    // configuration read when it was made stays), for the test kit's reset between tests, registered when the
    // instance is made; the app never calls it.
    static void reset();

    // Command 33, then 12 with its answer: the pieces and bag items, then the bag size.
    void getItemsInfo();
    // Command 22.
    void doSellItem(int pos, int num);
    // Command 23.
    void doUseItem(int pos, int num);
    void onHttpPostBack(PostInfo* info) override;
    // Applies "Equipment|upItemsInfo", then "Package|upPackageItem".
    void updateItem(eng::Dictionary* reply);

    // The most slots a bag is given: a server's size beyond it is taken as this many.
    static constexpr int kMostSlots = 1000;

    // Appends slots up to n (at most kMostSlots); never removes any.
    void setPackLen(int n);
    int getPackLen() const { return static_cast<int>(m_slots.size()); }
    int getUseGridNum() const;
    std::vector<PackGrid*> getAllPackGrid() const;
    // The slot of that position 1..size, or null. Slots stay where they are while the bag grows.
    PackGrid* getGridByPos(int pos) const;
    IPackItem* getItemByPos(int pos) const;
    PackGrid* getGridByPid(int pid) const;
    IPackItem* getItemByPid(int pid) const;
    // Empty the slot and hand back its item; a prop handed back belongs to the caller.
    IPackItem* removeItemByPos(int pos);
    IPackItem* removeItemByPid(int pid);
    // Puts the item into the slot of its pos(); the bag takes a prop it places. False (nothing
    // placed, a prop still the caller's) when the bag has no such slot.
    bool addItem(IPackItem* item);
    // The equipment piece in the bag with that piece id, or null.
    Equip* getEquipByEid(int id) const;
    // The total count of bag items of that item type and sheet id.
    int getItemNum(int type, int id) const;
    // The slots holding props whose sheet type is in types, in slot order.
    std::vector<PackGrid*> getPropPackGrids(const std::vector<int>& types) const;
    std::vector<PackGrid*> getEquipPackGrids() const;

    PropInfo getPropInfo(int id) const;
    RewardGroupInfo getRewardInfo(int id) const;
    // value_type of that effect row; 0 when absent.
    static int getValueType(int effectId);
    // An accessory worn by a general is named by the general's profession; everything else by its
    // own base attribute.
    static std::string getBaseAttrName(const EquipInfo& row, int g_id);
    bool isLoaded() const { return m_loaded; }

    // Empties every slot.
    void clear();
    void update();
    void destroy(PackListDelegate* listener);
    // Not loaded, no slots, no pieces.
    void clearData();

    KvListenerList<PackListDelegate> listeners;
    EquipList* equipList = nullptr;

private:
    PackList();
    ~PackList() override;
    // Empties the slot, deleting a prop it held (pieces belong to the equipment list).
    void emptySlot(PackGrid& slot);
    void emptySlotsHolding(const IPackItem* item);
    void updateEquipment(eng::Dictionary* block);
    void updatePackage(eng::Dictionary* block);
    void placeEntry(eng::Dictionary* object);
    void applyUse(eng::Dictionary* member, eng::Dictionary* reply);
    void showBadData();

    std::vector<std::unique_ptr<PackGrid>> m_slots;
    std::vector<PropInfo> m_propInfos;
    std::vector<RewardGroupInfo> m_rewards;
    bool m_loaded = false;
};

} // namespace Korvane
