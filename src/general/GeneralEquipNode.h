// Page 1 of the generals window, the chosen general's equipment: his card, the six slots with the
// pieces he wears, the grid of unworn pieces in the bag, and the tip of a touched piece whose one
// button puts it on or takes it off (commands 31, 32). Everything changes through the server and is
// redrawn from the generals and bag models. Keeps the open tip alive while it refers to it, forgets it
// when the tip closes itself, and leaves the channel and the bag model when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GEquipListDelegate.h"
#include "model/PackListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogPanelDelegate.h"

#include "engine/Node.h"

#include <array>
#include <vector>

namespace Korvane {

class Equip;
class EquipMakeItem;
class GEquipListNode;
class GeneralENodeItem;
class GeneralModel;
class KvButton;
class KvPanelV2;

class GeneralEquipNode : public eng::Node,
                         public KvButtonDelegate,
                         public GEquipListDelegate,
                         public PackListDelegate,
                         public KvHttpPost1Delegate,
                         public KvDialogPanelDelegate {
public:
    static constexpr int kSlots = 6;
    // The slots in drawing order: the general's field, the slot group and the place on the page.
    struct Slot {
        int GeneralModel::*field;
        int group;
        float x;
        float y;
    };
    static const std::array<Slot, kSlots> kSlotTable;

    GeneralEquipNode() = default;
    ~GeneralEquipNode() override;
    bool init() override;
    void initEquiplayer();
    // The bool has no effect.
    void setRes(GeneralModel* general, bool refresh);
    void renderEquip();
    void clearEquipMake();
    // Takes every piece off the general: position 0, slot group 0.
    void downHandler();

    void onButtonClick(KvButton* button) override;
    void onGEquipListSel(GEquipItem* item) override;
    void onPackSel(unsigned char code) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;

    GeneralModel* getGeneral() const { return m_general; }
    GEquipListNode* getGrid() const { return m_grid; }
    KvPanelV2* getTip() const { return m_tip; }
    KvButton* getTipPutOn() const { return m_tipPutOn; }
    KvButton* getTipTakeOff() const { return m_tipTakeOff; }
    KvButton* getTakeOffAllButton() const { return m_down; }
    KvButton* getShopButton() const { return m_shop; }
    GeneralENodeItem* getCard() const { return m_card; }
    // The worn-piece item of a slot in drawing order (0 helmet ... 5 mount), or null when empty.
    EquipMakeItem* getSlotItem(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    const std::vector<EquipMakeItem*>& getShownItems() const { return m_lookup; }

private:
    void openTip(Equip* piece);
    void forgetTip();
    void post(int command, int pos, int group);

    KvButton* m_down = nullptr;        // child
    KvButton* m_shop = nullptr;        // child
    GEquipListNode* m_grid = nullptr;  // child
    GeneralModel* m_general = nullptr; // the generals model's
    int m_gId = 0;                     // the general's id, to find him again after a roster update
    KvPanelV2* m_tip = nullptr;        // retained while kept; in the running scene
    KvButton* m_tipPutOn = nullptr;    // the tip's
    KvButton* m_tipTakeOff = nullptr;  // the tip's
    Equip* m_tipPiece = nullptr;       // the equipment list's, the tip's piece
    std::array<EquipMakeItem*, kSlots> m_items{};
    std::vector<EquipMakeItem*> m_lookup; // the items that exist, in drawing order
    GeneralENodeItem* m_card = nullptr;   // child
    bool m_listening = false;
};

} // namespace Korvane
