// The depot market window: the levy page (0) and the resources page (1) under two tabs, one page
// built at a time and built afresh when its tab is chosen. Opening it refreshes the depot
// (command 46) through the resource model. During the market tutorial its tabs and close button are
// guide targets. It unloads its text table when destroyed. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class MarketNode;
struct ResourceModel;
class ResourceNode;

class MarketPanel : public KvPanelV2 {
public:
    enum Page { Market = 0, Resources = 1 };
    static constexpr int kTabs = 2;
    static constexpr int kLevyTabGuide = 205019;
    static constexpr int kResourcesTabGuide = 205015;
    static constexpr int kCloseGuide = 205018;
    static constexpr int kGuideSub = 26;

    ~MarketPanel() override;
    using KvPanelV2::init;
    // An unknown page opens the levy page.
    bool init(int page);
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;

    // Drops, in place, the records of amount 0 and those of coin and money.
    static void checkEmptyAndCoin(std::vector<ResourceModel*>& list);

    int getPage() const { return m_page; }
    KvButton* getTab(int page) const { return m_tabs[page]; }
    MarketNode* getMarketNode() const { return m_marketNode; }
    ResourceNode* getResourceNode() const { return m_resourceNode; }
    eng::Node* getBox() const { return m_box; }

private:
    void showPage(int page);

    int m_page = Market;
    KvButton* m_tabs[kTabs] = {nullptr, nullptr}; // children of the content
    eng::Node* m_box = nullptr;                   // child of the content
    MarketNode* m_marketNode = nullptr;           // child of the content
    ResourceNode* m_resourceNode = nullptr;       // child of the content
};

} // namespace Korvane
