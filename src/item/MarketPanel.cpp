// The market window's frame, tabs and pages.
#include "item/MarketPanel.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "item/ItemParts.h"
#include "item/MarketNode.h"
#include "item/ResourceNode.h"
#include "model/Errand.h"
#include "model/ResourceListModel.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr const char* kTable = "market_CN.json";
const char* const kTabTitles[MarketPanel::kTabs] = {"market_18", "market_19"};

} // namespace

MarketPanel::~MarketPanel() {
    KvTextManage::instance()->destroy(kTable);
}

// Builds the frame in dependency order: the base panel first, because it supplies the content
// node, then the box and the tabs, and last the page, which resizes that box. A false return means
// that the base panel or a tab could not be made.
bool MarketPanel::init(int page) {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init("", eng::Size(width, 288))) return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(width - 18, 200);
    m_box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    // A bare node stands in when the box image is missing, because showPage sizes and moves m_box
    // without a null check.
    if (!m_box) m_box = eng::Node::create();
    m_box->setContentSize(boxSize);
    m_box->setAnchorPoint(eng::Point(0.5f, 0));
    m_box->setPosition(width / 2, 53);
    content->addChild(m_box);
    eng::LayerColor* line = eng::LayerColor::create(eng::Color4B(120, 90, 40, 255), width - 24, 1);
    line->setPosition(12, 252);
    content->addChild(line);
    // Fresh depot capacity and amounts for both pages.
    KvHttpPost1::instance()->postToUrl(ResourceListModel::instance(), KvCommand::DepotGetDepotInfo,
                                       "&get_res=0", nullptr, "");
    for (int i = 0; i < kTabs; ++i) {
        m_tabs[i] = ItemParts::tabButton(content, KvTextManage::instance()->get(kTable, kTabTitles[i]), i,
                                         this, "com_tab_normal.png");
        if (!m_tabs[i]) return false;
    }
    // Everything but Resources becomes Market, so init(7) opens the levy page and m_page stays a
    // valid index into m_tabs.
    m_page = page == Resources ? Resources : Market;
    m_tabs[m_page]->changImages("com_tab_choose.png", "com_tab_choose.png", "com_tab_disable.png", false);
    showPage(m_page);
    Errand* errand = Errand::instance();
    if (errand->isMarketGuide()) {
        errand->registerGuideData(kLevyTabGuide, kGuideSub, m_tabs[Market]);
        errand->registerGuideData(kResourcesTabGuide, kGuideSub, m_tabs[Resources]);
        if (getCloseButton()) errand->registerGuideData(kCloseGuide, kGuideSub, getCloseButton());
    }
    return true;
}

// Fits the shared box to the page and builds the page, or does nothing if that page is already
// there. The box is anchored at its bottom edge and its top stays at 253 for both pages: 53 + 200
// for the levy, which leaves room below for its button, and 10 + 243 for the resources.
void MarketPanel::showPage(int page) {
    eng::Node* content = getContent();
    const float width = m_size.width;
    if (page == Market) {
        if (m_marketNode) return;
        m_box->setContentSize(eng::Size(width - 18, 200));
        m_box->setPosition(width / 2, 53);
        m_marketNode = MarketNode::create();
        if (m_marketNode) content->addChild(m_marketNode, 1);
    } else {
        if (m_resourceNode) return;
        m_box->setContentSize(eng::Size(width - 18, 243));
        m_box->setPosition(width / 2, 10);
        m_resourceNode = ResourceNode::create();
        if (m_resourceNode) content->addChild(m_resourceNode, 1);
    }
}

// Showing the window is itself a tutorial step, so it is reported as finished here.
void MarketPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    Errand* errand = Errand::instance();
    if (errand->isMarketGuide()) errand->guideStepFinish();
}

void MarketPanel::onButtonClick(KvButton* button) {
    Errand* errand = Errand::instance();
    for (int i = 0; i < kTabs; ++i) {
        if (button != m_tabs[i]) continue;
        // Pressing the levy tab while its page is open changes nothing on screen but still
        // completes the tutorial step.
        if (i == Market && m_page == Market && errand->isMarketGuide()) {
            errand->guideStepFinish();
        } else if (i != m_page) {
            // m_page still names the old tab here, so its image is reset and its page removed
            // before the index moves on.
            m_tabs[m_page]->changImages("com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png",
                                        false);
            m_tabs[i]->changImages("com_tab_choose.png", "com_tab_choose.png", "com_tab_disable.png", false);
            if (m_page == Market && m_marketNode) {
                m_marketNode->removeFromParentAndCleanup(true);
                // The pointer must be cleared with the page: showPage returns early while it is
                // set, so coming back to this tab would build nothing.
                m_marketNode = nullptr;
            } else if (m_page == Resources && m_resourceNode) {
                m_resourceNode->removeFromParentAndCleanup(true);
                m_resourceNode = nullptr;
            }
            m_page = i;
            showPage(i);
        }
    }
    // The step is reported before the base class gets the click, and that call stays last so that
    // no member is used after the base has acted on the close button.
    if (button && button == getCloseButton() && errand->isMarketGuide()) errand->guideStepFinish();
    KvPanelV2::onButtonClick(button);
}

// Only forwards; the rule for what is dropped is kept in ResourceNode.
void MarketPanel::checkEmptyAndCoin(std::vector<ResourceModel*>& list) {
    ResourceNode::checkEmptyAndCoin(list);
}

} // namespace Korvane
