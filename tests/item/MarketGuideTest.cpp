// The market window's tutorial hooks against the quest controller and a recording overlay: the
// tabs, the close button, the levy button and the first rows registered under their guide ids
// while a market guide runs (and nothing otherwise), and the presses and page loads that finish
// the guide's step.
#include "ItemTestFixture.h"

#include "item/MarketItem.h"
#include "item/MarketListNode.h"
#include "item/MarketNode.h"
#include "item/MarketPanel.h"
#include "item/ResourceItem.h"
#include "item/ResourceListNode.h"
#include "item/ResourceNode.h"
#include "model/MainErrandModel.h"
#include "model/ResourceListModel.h"
#include "support/GuideViewDouble.h"
#include "ui/KvMessageTip.h"

#include "frame/KvJsonParser.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Korvane;

namespace {

// The sample script's guide 7 sends the player to the market.
constexpr int kMarketQuest = 7;

void setQuest(int id) {
    const std::string info = id ? "{\"id\":70,\"e_id\":" + std::to_string(id) +
                                      ",\"e_type\":1,\"status\":0,\"completion_status\":[[0,0]]}"
                                : "";
    const std::string reply = "{\"state\":1,\"Errand|upCurErrandInfo\":{\"info\":[" + info + "],\"del\":[" +
                              (id ? "" : "70") + "]}}";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply.c_str()));
}

eng::Node* target(int id) {
    Errand::GuideBtnData* data = Errand::instance()->getGuideBtnData(id, MarketPanel::kGuideSub);
    return data ? data->node : nullptr;
}

class MarketGuideTest : public KvItemTest::ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        for (const char* name : {"com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png"})
            addFrame(name, 60, 24);
        addFrame("com_grid_sel_lit.png", 94, 32);
        view = std::make_unique<GuideTestKit::GuideView>();
    }
    void TearDown() override {
        view.reset();
        setQuest(0);
        MainErrandModel::instance()->clearData();
        KvMessageTip::reset();
        ResourceListModel::instance()->clearData();
        ItemTestFixture::TearDown();
    }
    // The market guide's overlay on screen.
    GuideTestKit::GuideDouble* startGuide() {
        setQuest(kMarketQuest);
        Errand::instance()->createGuidePanel();
        return view->overlay();
    }
    MarketPanel* open(int page) {
        auto* panel = new MarketPanel();
        if (!panel->init(page)) {
            delete panel;
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        drain();
        return panel;
    }

    std::unique_ptr<GuideTestKit::GuideView> view;
};

} // namespace

TEST_F(MarketGuideTest, TheLevyPageRegistersItsTargetsAndItsPressesFinishTheStep) {
    GuideTestKit::GuideDouble* overlay = startGuide();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(Errand::instance()->isMarketGuide());
    ASSERT_EQ(overlay->shown, (std::vector<int>{8}));

    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    MarketNode* node = panel->getMarketNode();
    ASSERT_NE(node, nullptr);
    ASSERT_FALSE(node->getList()->getItems().empty());
    EXPECT_EQ(target(MarketPanel::kLevyTabGuide), panel->getTab(MarketPanel::Market));
    EXPECT_EQ(target(MarketPanel::kResourcesTabGuide), panel->getTab(MarketPanel::Resources));
    EXPECT_EQ(target(MarketPanel::kCloseGuide), panel->getCloseButton());
    EXPECT_EQ(target(MarketNode::kLevyGuide), node->getLevyButton());
    EXPECT_EQ(target(MarketNode::kFirstRowGuide), node->getList()->getItems()[0]);

    // The window's opening, the levy tab pressed on its own page, the levy and the close each end
    // the step; the overlay shows the next one every time.
    panel->afterShowCall();
    EXPECT_EQ(overlay->finishes, 1);
    panel->onButtonClick(panel->getTab(MarketPanel::Market));
    EXPECT_EQ(overlay->finishes, 2);
    EXPECT_EQ(panel->getMarketNode(), node) << "the page is not built again";
    node->onButtonClick(node->getLevyButton());
    EXPECT_EQ(overlay->finishes, 3);
    drain();
    panel->onButtonClick(panel->getCloseButton());
    EXPECT_EQ(overlay->finishes, 4);
    EXPECT_EQ(overlay->shown.size(), 5u);
}

TEST_F(MarketGuideTest, TheResourcesPageRegistersItsRowAndCapacityAndFinishesAMomentLater) {
    GuideTestKit::GuideDouble* overlay = startGuide();
    ASSERT_NE(overlay, nullptr);
    // The depot not read yet: the page is built empty, so only the capacity is a target; the
    // rows the reply brings are not.
    ASSERT_FALSE(ResourceListModel::instance()->isLoaded());
    auto* first = new MarketPanel();
    ASSERT_TRUE(first->init(MarketPanel::Resources));
    first->autorelease();
    first->showInParent(m_scene, false);
    ResourceNode* empty = first->getResourceNode();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(target(ResourceNode::kCapacityGuide), empty->getCapacityLabel());
    EXPECT_EQ(target(ResourceNode::kFirstRowGuide), nullptr);
    // The step ends a moment after the page was built, not at once.
    const int before = overlay->finishes;
    eng::TestKit::advance(0.1f);
    EXPECT_EQ(overlay->finishes, before);
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(overlay->finishes, before + 1);
    drain();
    ASSERT_FALSE(empty->getList()->getItems().empty());
    EXPECT_EQ(target(ResourceNode::kFirstRowGuide), nullptr);
    first->removeFromParentAndCleanup(true);

    // Built again on the read depot: its first row is the target as the page is built (the
    // depot's new reply rebuilds the rows after it).
    auto* panel = new MarketPanel();
    ASSERT_TRUE(panel->init(MarketPanel::Resources));
    panel->autorelease();
    panel->showInParent(m_scene, false);
    ResourceNode* page = panel->getResourceNode();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->getList()->getItems().empty());
    EXPECT_EQ(target(ResourceNode::kFirstRowGuide), page->getList()->getItems()[0]);
    EXPECT_EQ(target(ResourceNode::kCapacityGuide), page->getCapacityLabel());
    drain();
}

TEST_F(MarketGuideTest, WithoutAMarketGuideNothingIsRegisteredAndNoStepMoves) {
    // Guide 1 is a building guide, not a market one.
    setQuest(1);
    Errand::instance()->createGuidePanel();
    GuideTestKit::GuideDouble* overlay = view->overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(Errand::instance()->isMarketGuide());
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(target(MarketPanel::kLevyTabGuide), nullptr);
    EXPECT_EQ(target(MarketNode::kLevyGuide), nullptr);
    EXPECT_EQ(target(MarketNode::kFirstRowGuide), nullptr);
    panel->afterShowCall();
    panel->getMarketNode()->onButtonClick(panel->getMarketNode()->getLevyButton());
    drain();
    panel->onButtonClick(panel->getCloseButton());
    EXPECT_EQ(overlay->finishes, 0);
}
