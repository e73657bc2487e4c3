// Page 5 of the generals window, the chosen general's souls: his six tactic slots (open by his level),
// the store of unworn tactics with merging, the card of a stored tactic that equips it into the first
// open empty slot, taking one or all off (commands 67 to 70) and the way to the altar. Redraws from the
// tactics and generals models; leaves both, the channel and its sheet when destroyed. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GeneralPSoulListDelegate.h"
#include "model/GeneralListDelegate.h"
#include "model/TacticalListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"

#include "engine/Node.h"

#include <array>

namespace Korvane {

class GeneralENodeItem;
class GeneralEquipSoulNode;
class GeneralModel;
class GeneralPSoulListNode;
class GeneralSoulItem;
class KvButton;

class GeneralSoulNode : public eng::Node,
                        public KvButtonDelegate,
                        public GeneralPSoulListDelegate,
                        public KvDialogDelegate,
                        public KvTouchDelegate,
                        public TacticalListDelegate,
                        public KvHttpPost1Delegate,
                        public GeneralListDelegate {
public:
    static constexpr int kSlots = 6;
    enum Tag { TakeOffOne = 1, TakeOffAll = 2, MergeAll = 3, MergeTwo = 4 };
    static constexpr int kNoCard = 80001;

    GeneralSoulNode();
    ~GeneralSoulNode() override;
    bool init() override;
    // The bool has no effect.
    void setRes(GeneralModel* general, bool refresh);
    void render();

    void onButtonClick(KvButton* button) override;
    void onGeneralPSoulListSel(GeneralPSoulItem* item) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    void onTacticalkSel(unsigned char code) override;
    void onGeneralSel(unsigned char code) override;
    void onHttpPostBack(PostInfo* info) override;

    GeneralModel* getGeneral() const { return m_general; }
    GeneralSoulItem* getSlot(int n) const { return m_slots[static_cast<std::size_t>(n - 1)]; }
    GeneralPSoulListNode* getStore() const { return m_store; }
    GeneralEquipSoulNode* getCard() const { return m_card; }
    KvButton* getTakeOffAllButton() const { return m_down; }
    KvButton* getAltarButton() const { return m_altar; }

private:
    void closeCard();
    void post(int command, const std::string& query, const char* wait);

    GeneralModel* m_general = nullptr; // the generals model's
    int m_gId = 0;
    GeneralENodeItem* m_card0 = nullptr; // child, the general's card
    std::array<GeneralSoulItem*, kSlots> m_slots{};
    GeneralPSoulListNode* m_store = nullptr;
    GeneralEquipSoulNode* m_card = nullptr; // child while open
    int m_selected = 0;
    KvButton* m_down = nullptr;
    KvButton* m_altar = nullptr;
    bool m_listening = false;
};

} // namespace Korvane
