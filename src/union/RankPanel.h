// The rankings window, opened by the main menu in the running scene: four tabs (cities, corps,
// unions, prestige), exactly one ranking node at a time (the current tab's), a help button and a
// back button in the top-right corner that closes it. Owned by its parent; main thread only.
#pragma once

#include "ui/KvDialogPanel.h"

namespace eng {
class Node;
}

namespace Korvane {

class RankNode;

class RankPanel : public KvDialogPanel {
public:
    static constexpr int kTabCount = 4;

    RankPanel();
    ~RankPanel() override;

    // False when the base fails.
    bool init() override;
    void onButtonClick(KvButton* button) override;
    // Shows the tab's node (nothing for the current tab); any other button clears the tabs.
    void setTar(KvButton* button);

    void showVillageRankNode();
    void showCorpsRankNode();
    void showUnionRankNode();
    void showPrestigeRankNode();
    void hideVillageRankNode();
    void hideCorpsRankNode();
    void hideUnionRankNode();
    void hidePrestigeRankNode();

    eng::Node* getContent() const { return m_content; }
    KvButton* getTab(int index) const { return index >= 0 && index < kTabCount ? m_tabs[index] : nullptr; }
    KvButton* getHelpButton() const { return m_helpButton; }
    // The shown ranking node, or null.
    RankNode* getShownNode() const;

private:
    using KvDialogPanel::show;
    void show(int index);
    void hide(int index);

    eng::Node* m_content = nullptr;    // child
    KvButton* m_helpButton = nullptr;  // descendant
    KvButton* m_tabs[kTabCount] = {};  // descendants
    RankNode* m_nodes[kTabCount] = {}; // children of the content while shown
};

} // namespace Korvane
