// The cultivation page: prices and limits by level and bought parts, the VIP's gold row, the officer
// rank's batch area, and against the demo world the pending result accepted or cancelled, a new
// cultivation, and a batch with its result panel; the result panel's lines and totals from a batch
// with broken rows.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/BatchCheckItem.h"
#include "general/BatchResultPanel.h"
#include "general/GeneralBuyNode.h"
#include "general/GeneralUi.h"
#include "general/RspDoBatchBuyAttribute.h"
#include "general/WashItem.h"
#include "general/WashListNode.h"
#include "model/GeneralData.h"
#include "model/GeneralModel.h"
#include "ui/KvColorLabel.h"
#include "ui/KvMessageTip.h"

using namespace Korvane;

namespace {

// The tests share one way of working: user rank and roster are set first, then a page is opened on
// the scene, and its labels, buttons and the requests that reached the demo world are read back.
// Setting the rank afterwards would need another render or a new page, as the tests below show.
class GeneralBuyNodeTest : public KvGeneralTest::GeneralTestFixture {
protected:
    // The general is looked up only after the drain, so a roster that arrives with pending replies
    // is already in the model when the page gets it. Once added, the page is owned by the scene;
    // the returned pointer is good only until the page is removed.
    GeneralBuyNode* openPage(int generalId) {
        auto* page = new GeneralBuyNode();
        EXPECT_TRUE(page->init());
        page->autorelease();
        m_scene->addChild(page);
        EXPECT_TRUE(drain());
        page->setRes(GeneralListModel::instance()->getGeneralModel(generalId));
        return page;
    }
    // Gives one (coin, gold) pair per row in list order, so comparing the whole vector also checks
    // the number of rows and that the coin row precedes the gold one.
    static std::vector<std::pair<int, int>> prices(const WashListNode* list) {
        std::vector<std::pair<int, int>> out;
        for (const washInfo& w : list->getInfos())
            out.emplace_back(w.coin, w.gold);
        return out;
    }
    // Looks at the scene's direct children only and returns the first of the wanted type. A null
    // result is how a test sees that a window has gone.
    template <class Window> Window* inScene() {
        for (eng::Node* child : m_scene->getChildren())
            if (auto* w = dynamic_cast<Window*>(child)) return w;
        return nullptr;
    }
};

// The first three cases change the level alone: gold goes 2, 5, 10 at levels 30, 31 and 36 while
// coin stays 1500. The last returns to level 30 with 300 parts bought: coin rises to 51000 and
// gold stays 2. VIP level 3 brings the gold row, and officer rank 2 the batch list.
TEST_F(GeneralBuyNodeTest, PricesAndLimitsFollowTheLevelAndTheBoughtParts) {
    UserData::instance()->setVipLv(3);
    UserData::instance()->setOffer(2);
    const struct {
        int lv, c, t, s;
        int coin, gold;
    } cases[] = {
        {30, 0, 0, 2, 1500, 2},
        {31, 0, 0, 2, 1500, 5},
        {36, 0, 0, 2, 1500, 10},
        {30, 100, 100, 100, 51000, 2},
    };
    loadRoster();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lv);
        roster(general(1, c.lv,
                       ",\"buy_c\":" + std::to_string(c.c) + ",\"buy_t\":" + std::to_string(c.t) +
                           ",\"buy_s\":" + std::to_string(c.s) + ",\"buy_info\":\"0\""));
        GeneralBuyNode* page = openPage(1);
        EXPECT_EQ(prices(page->getSingleList()),
                  (std::vector<std::pair<int, int>>{{c.coin, 0}, {0, c.gold}}));
        // A batch costs ten times the single price in either currency, so 1500 coin becomes 15000
        // and 2 gold becomes 20.
        EXPECT_EQ(prices(page->getBatchList()),
                  (std::vector<std::pair<int, int>>{{c.coin * 10, 0}, {0, c.gold * 10}}));
        EXPECT_TRUE(page->getCultivate()->isVisible());
        EXPECT_FALSE(page->getAccept()->isVisible());
        EXPECT_FALSE(page->getResultGroup()->isVisible());
        EXPECT_TRUE(page->getBatchButton()->isVisible());
        EXPECT_EQ(page->getBought(0)->getString(), std::to_string(c.c));
        page->removeFromParentAndCleanup(true);
    }
}

// Level 5 with 20 bought of each part is at the limit. The rank is one that opens the batch area,
// so the hidden batch button is down to the limits and not to the rank.
TEST_F(GeneralBuyNodeTest, AGeneralAtItsLimitsOffersNoCultivation) {
    UserData::instance()->setOffer(2);
    loadRoster();
    roster(general(1, 5, ",\"command\":65,\"buy_c\":20,\"buy_t\":20,\"buy_s\":20,\"buy_info\":\"0\""));
    GeneralBuyNode* page = openPage(1);
    EXPECT_EQ(page->getValue(0)->getString(), "65");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->getBought(i)->getString(), std::string("20") + GeneralUi::text("general_28"));
    EXPECT_FALSE(page->getCultivate()->isVisible());
    EXPECT_FALSE(page->getBatchButton()->isVisible());
    // Without a general the page shows nothing to act on.
    page->setRes(nullptr);
    // The label showed 65 a moment ago, so an empty string proves that the old general's figures
    // are wiped and not just left standing.
    EXPECT_EQ(page->getValue(0)->getString(), "");
    EXPECT_FALSE(page->getCultivate()->isVisible());
    EXPECT_TRUE(page->getSingleList()->getItems().empty());
}

TEST_F(GeneralBuyNodeTest, OnlyAVipWithTheGoldRightSeesTheGoldRowAndAFormerGoldChoiceFallsBack) {
    loadRoster();
    roster(general(1, 10, ",\"buy_info\":\"0\""));
    UserData::instance()->setVipLv(3);
    GeneralBuyNode* page = openPage(1);
    ASSERT_EQ(page->getSingleList()->getItems().size(), 2u);
    page->getSingleList()->onButtonClick(page->getSingleList()->getItems()[1]->m_button);
    EXPECT_EQ(page->getSingleList()->getChosen(), 1);
    UserData::instance()->setVipLv(2);
    // The VIP level changed behind the page's back; this render rebuilds the rows from it. The
    // remembered choice, 1, would then point past a list of one row, so it has to drop to 0.
    page->renderSelected();
    ASSERT_EQ(page->getSingleList()->getItems().size(), 1u);
    EXPECT_EQ(page->getSingleList()->getChosen(), 0);
    EXPECT_EQ(page->getSingleList()->getItems()[0]->m_price->getString(), "1500铜钱");
}

TEST_F(GeneralBuyNodeTest, APendingResultIsCancelledOrAcceptedAndANewOneDrawn) {
    GeneralBuyNode* page = openPage(2);
    // General 2 of the demo role waits with +2, -1, +1 and has bought 6 command.
    ASSERT_TRUE(page->getResultGroup()->isVisible());
    EXPECT_FALSE(page->getCultivate()->isVisible());
    EXPECT_TRUE(page->getAccept()->isVisible());
    // A gain is shown without a plus sign and a loss keeps its minus; the colour tells the two
    // apart as well.
    EXPECT_EQ(page->getChange(0)->getString(), "2");
    EXPECT_EQ(page->getChange(0)->getColor(), eng::Color3B(145, 199, 61));
    EXPECT_EQ(page->getChange(1)->getString(), "-1");
    EXPECT_EQ(page->getChange(1)->getColor(), eng::Color3B(255, 103, 103));

    tapOn(page->getCancel());
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("general/cancelBuy").size(), 1u);
    // This pointer is kept across the later replies, so the test relies on the model being updated
    // in place and not replaced.
    GeneralModel* g = page->getGeneral();
    EXPECT_EQ(g->buy_info[0], GeneralData::kNoBuyInfo);
    EXPECT_TRUE(page->getCultivate()->isVisible());
    EXPECT_FALSE(page->getResultGroup()->isVisible());

    tapOn(page->getCultivate());
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/getBuyAttribute").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/getBuyAttribute")[0], "type"), "1");
    ASSERT_TRUE(page->getResultGroup()->isVisible());
    // The server draws the change, so the test reads it instead of expecting a fixed number, and
    // does so before the accept ends the pending result. A change of 3, for example, must turn the
    // 6 bought into 9.
    const int change = g->buy_info[0];
    tapOn(page->getAccept());
    ASSERT_TRUE(drain());
    EXPECT_EQ(g->buy_c, 6 + change);
    EXPECT_EQ(page->getBought(0)->getString(), std::to_string(6 + change));
    EXPECT_FALSE(page->getResultGroup()->isVisible());
}

TEST_F(GeneralBuyNodeTest, TheBatchAreaOpensFromItsOfficerRankAndNeedsATick) {
    GeneralBuyNode* locked = openPage(1);
    EXPECT_FALSE(locked->hasBatch());
    ASSERT_NE(locked->getLockedHint(), nullptr);
    EXPECT_EQ(locked->getLockedHint()->getRealStr(), "亭长及以上官职开启批量培养");
    locked->removeFromParentAndCleanup(true);

    UserData::instance()->setOffer(2);
    GeneralBuyNode* page = openPage(1);
    ASSERT_TRUE(page->hasBatch());
    EXPECT_EQ(page->getLockedHint(), nullptr);
    page->onButtonClick(page->getBatchButton());
    EXPECT_TRUE(requestsTo("general/doBatchBuyAttribute").empty());
    ASSERT_NE(KvMessageTip::sharedTip(), nullptr);

    page->getBatchCheck(0)->onButtonClick(page->getBatchCheck(0)->getButton());
    EXPECT_TRUE(page->getBatchCheck(0)->isChecked());
    page->onButtonClick(page->getBatchButton());
    ASSERT_TRUE(drain());
    // One request in all, counted after the drain: the earlier press without a tick added none.
    ASSERT_EQ(requestsTo("general/doBatchBuyAttribute").size(), 1u);
    const devserver::GameRequest batch = requestsTo("general/doBatchBuyAttribute")[0];
    // The four fields are joined as text: 1, 0, 0 for the parts, of which only the first is
    // ticked, then type 1.
    EXPECT_EQ(field(batch, "a_c") + field(batch, "a_t") + field(batch, "a_s") + field(batch, "type"), "1001");
    BatchResultPanel* results = inScene<BatchResultPanel>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getLines().size(), 10u);
    EXPECT_FALSE(results->getCloseButton()->isVisible());
    results->onButtonClick(results->getOk());
    EXPECT_EQ(inScene<BatchResultPanel>(), nullptr);
}

// Each row holds three changes and a kept flag. Of twelve rows, the one with two numbers and the
// one with five are skipped, leaving ten. The flag is 1 in three of them, so the total is 1-1+0=0,
// 2+0+0=2 and 3+2+4=9.
TEST_F(GeneralBuyNodeTest, TheResultPanelTotalsOnlyTheKeptResultsAndSkipsBrokenRows) {
    RspDoBatchBuyAttribute results;
    ASSERT_TRUE(results.decode(KvJsonParser::readJsonObject(
        "{\"info\":[[1,2,3,1],[5,5,5,0],[-1,0,2,1],[1,2],[0,0,4,1],[1,1,1,0],[2,2,2,0],[1,0,0,0],"
        "[3,3,3,0],[0,1,0,0],[4,4,4,0],[1,1,1,1,1]]}")));
    EXPECT_EQ(results.skipped, 2);
    ASSERT_EQ(results.infos.size(), 10u);
    auto* panel = new BatchResultPanel();
    ASSERT_TRUE(panel->init(results));
    panel->autorelease();
    ASSERT_EQ(panel->getLines().size(), 10u);
    EXPECT_EQ(panel->getLines()[0]->getString(), "保留 统率+1 勇武+2 智谋+3");
    EXPECT_EQ(panel->getLines()[0]->getColor(), GeneralUi::kGreen);
    EXPECT_EQ(panel->getLines()[2]->getString(), "保留 统率-1 勇武+0 智谋+2");
    EXPECT_EQ(panel->getLines()[1]->getColor(), GeneralUi::kRed);
    // The total uses "general_32", as the game always did.
    EXPECT_EQ(panel->getTotal()->getString(), "放弃 统率+0 勇武+2 智谋+9");
    EXPECT_FALSE(results.decode(KvJsonParser::readJsonObject("{\"list\":[]}")));
}

// Each number fits an int but the sums do not: twice 2147483647 is 4294967294, twice -2147483648
// is -4294967296, and 1 plus 2147483647 is 2147483648. The totals must therefore be added and
// printed in a wider type. The third row is not kept and adds nothing.
TEST_F(GeneralBuyNodeTest, TheResultPanelTotalsKeptResultsNearTheIntLimitsWithoutOverflow) {
    RspDoBatchBuyAttribute results;
    ASSERT_TRUE(results.decode(KvJsonParser::readJsonObject(
        "{\"info\":[[2147483647,-2147483648,1,1],[2147483647,-2147483648,2147483647,1],[5,5,5,0]]}")));
    auto* panel = new BatchResultPanel();
    ASSERT_TRUE(panel->init(results));
    panel->autorelease();
    EXPECT_EQ(panel->getTotal()->getString(), "放弃 统率+4294967294 勇武-4294967296 智谋+2147483648");
}

} // namespace
