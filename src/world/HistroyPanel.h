// The unification history: the rewards by rank band on its first tab and the past unifications on
// its second, each page built when its tab is chosen. Opened by the HUD with tag 1; owned by its
// parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class HistroyAwardPage;
class HistroyItemPage;

class HistroyPanel : public KvPanelV2 {
public:
    static constexpr int kTag = 1;

    HistroyPanel();
    ~HistroyPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void showHistroyAwardPage();
    void hideHistroyAwardPage();
    void showHistroyItemPage();
    void hideHistroyItemPage();

    KvButton* getTab(int index) const { return m_tabs[index & 1]; }
    int getSelectedTab() const { return m_selectedTab; }
    HistroyAwardPage* getAwardPage() const { return m_awardPage; }
    HistroyItemPage* getItemPage() const { return m_itemPage; }

private:
    KvButton* m_tabs[2] = {nullptr, nullptr}; // children of the content
    int m_selectedTab = 0;
    HistroyAwardPage* m_awardPage = nullptr; // child of the content, or none
    HistroyItemPage* m_itemPage = nullptr;   // child of the content, or none
};

} // namespace Korvane
