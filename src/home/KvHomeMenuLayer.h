// The home city's heads-up menu: the build button in the bottom drawer, manage and market in the
// right drawer, the task and officer-rank buttons, and the action bar and build queue it hands to the
// map layer. Owned by the home city scene; main thread only.
#pragma once

#include "ui/KvMenuLayer.h"

namespace Korvane {

class KvBuildCteQueue;
class KvBuildTip;
class KvCatePanelDelegate;

class KvHomeMenuLayer : public KvMenuLayer {
public:
    static KvHomeMenuLayer* create();
    KvHomeMenuLayer() = default;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    // Re-lays the visible items of the right and bottom drawers.
    void resetBottuon();
    void goCreate(int tab);
    void createMarket(int page);
    void getMarket() { createMarket(0); }
    void getResouce() { createMarket(1); }

    KvButton* getBuildButton() const { return m_build; }
    KvButton* getManageButton() const { return m_manage; }
    KvButton* getMarketButton() const { return m_market; }
    KvButton* getTaskButton() const { return m_task; }
    KvButton* getOfficerButton() const { return m_officer; }
    KvBuildTip* getBuildTip() const { return m_tip; }
    KvBuildCteQueue* getCteQueue() const { return m_queue; }

    KvCatePanelDelegate* m_cateDelegate = nullptr; // not owned: the map layer

private:
    KvButton* m_task = nullptr; // children
    KvButton* m_officer = nullptr;
    KvButton* m_build = nullptr;
    KvButton* m_manage = nullptr;
    KvButton* m_market = nullptr;
    KvBuildTip* m_tip = nullptr;
    KvBuildCteQueue* m_queue = nullptr;
};

} // namespace Korvane
