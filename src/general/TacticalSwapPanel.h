// The tactic swap, opened from the altar: the tactics above the altar's selling quality with their
// effects and what a swap requires, and the props the player holds. Rebuilds its list on every tactic
// update; leaves the tactics model and releases its sheet when destroyed. Main thread only.
#pragma once

#include "model/TacticalListDelegate.h"
#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class TacticalSwapListNode;

class TacticalSwapPanel : public KvPanelV2, public TacticalListDelegate {
public:
    TacticalSwapPanel();
    ~TacticalSwapPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onTacticalkSel(unsigned char code) override;

    TacticalSwapListNode* getList() const { return m_list; }
    eng::LabelTTF* getPropLabel() const { return m_prop; }

private:
    TacticalSwapListNode* m_list = nullptr; // child of the content
    eng::LabelTTF* m_prop = nullptr;        // child of the content
    bool m_listening = false;
};

} // namespace Korvane
