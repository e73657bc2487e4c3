// The bag: numbered slots holding props and equipment pieces, the prop sheet, and the merge of the
// bag and equipment blocks that replies carry. A singleton; main thread only. Props in the slots
// belong to the bag and are deleted when their slot is emptied; pieces belong to the equipment list.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvListenerList.h"
#include "model/PackGrid.h"
#include "model/PropInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class Equip;
class IPackItem;
class PackListDelegate;

class PackList : public KvHttpPost1Delegate {
public:
    static constexpr unsigned char kUpdateCode = 160;

    static PackList* instance();

    // Applies "Equipment|upItemsInfo", then "Package|upPackageItem".
    void updateItem(eng::Dictionary* reply);

    // Appends slots up to n; never removes any.
    void setPackLen(int n);
    int getPackLen() const { return static_cast<int>(m_slots.size()); }
    int getUseGridNum() const;
    PackGrid* getGridByPos(int pos);
    IPackItem* getItemByPos(int pos);
    PropInfo getPropInfo(int id) const;
    bool isLoaded() const { return m_loaded; }

    void update();
    void destroy(PackListDelegate* listener);
    // Not loaded, no slots.
    void clearData();

    KvListenerList<PackListDelegate> listeners;

private:
    PackList();
    ~PackList() override;
    // Empties the slot, deleting a prop it held (pieces belong to the equipment list).
    void emptySlot(PackGrid& slot);
    void emptySlotsHolding(const Equip* piece);
    void updateEquipment(eng::Dictionary* block);

    std::vector<PackGrid> m_slots;
    std::vector<PropInfo> m_propInfos;
    bool m_loaded = false;
};

} // namespace Korvane
