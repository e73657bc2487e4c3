// Where a forging material drops: the prop's picture, description and price, the chapter and stage
// it drops in (red while the player has not reached it), and a go button. The tab that opened the tip
// is the go button's delegate and calls goSource: the elite stages when the chapter is unknown, a box
// when the stage lies beyond the player's progress, otherwise that campaign stage. Main thread only.
#pragma once

#include "model/PropInfo.h"
#include "ui/KvPanelV2.h"

namespace Korvane {

class KvButtonDelegate;
class KvColorLabel;

class EquipFindTip : public KvPanelV2 {
public:
    EquipFindTip() = default;

    using KvPanelV2::init;
    bool init(const PropInfo& prop);
    // The tip of a material's prop row (any kind), shown in parent; delegate gets the go button.
    static EquipFindTip* open(int materialId, KvButtonDelegate* delegate, eng::Node* parent);
    // The tab's kept tip: a new one in place of the old, held until forget; the old tip's go button
    // no longer reports to the tab.
    static void reopen(EquipFindTip*& kept, int materialId, KvButtonDelegate* delegate, eng::Node* parent);
    static void forget(EquipFindTip*& kept);
    void goSource();

    KvButton* getGoButton() const { return m_go; }
    const PropInfo& getProp() const { return m_prop; }
    bool isNoChapter() const { return m_noChapter; }
    bool isReached() const;
    KvColorLabel* getSource() const { return m_source; }

private:
    PropInfo m_prop;
    KvButton* m_go = nullptr;         // a descendant
    KvColorLabel* m_source = nullptr; // a descendant
    unsigned char m_difficulty = 0;
    bool m_noChapter = false;
};

} // namespace Korvane
