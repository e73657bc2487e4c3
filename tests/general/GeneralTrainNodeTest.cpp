// The training page against the demo world: positions locked, buyable and owned by the VIP level,
// buying and levelling with and without "bnobuy", putting a general in, sending it away, coin and gold
// trainings with their daily counters, the collect chain; records matched by their position whatever
// the server's order, unknown positions and broken replies; the experience estimate's clamps; the
// layout at two widths.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralSelectPanel.h"
#include "general/GeneralTrainHelpPanel.h"
#include "general/GeneralTrainNode.h"
#include "general/GeneralTrianPos.h"
#include "general/GeneralUi.h"
#include "model/Formula.h"
#include "model/GeneralModel.h"
#include "ui/KvMessageTip.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

// Drives the training page and its positions against the demo world and checks the requests sent,
// the records kept and what each position shows. A position handles the clicks on its own buy,
// level-up and choose buttons, the page those on the shared ones. Purchases put a question first
// unless bnobuy is set, and the reply then updates the records and the positions. VIP level, daily
// counters and depot live in shared singletons, and a scripted reply has to be in place before the
// action that sends its request.
class GeneralTrainNodeTest : public KvGeneralTest::GeneralTestFixture {
protected:
    GeneralTrainNode* openPage() {
        auto* page = new GeneralTrainNode();
        EXPECT_TRUE(page->init());
        page->autorelease();
        m_scene->addChild(page);
        EXPECT_TRUE(drain());
        return page;
    }
    // Takes raw text rather than built records, so a test can slip in entries that are no records
    // at all. Call it before openPage, as opening the page is what asks for the info.
    void scriptRecords(const std::string& records) {
        world.game().reply(
            "general/getTrainInfo",
            devserver::GameReply::json("{\"state\":\"1\",\"general|gettraininfo\":{\"pos_info\":[" + records +
                                       "]}}"));
    }
    static std::string record(int pos, int lv, int gId, int exp = 0) {
        return "{\"pos\":" + std::to_string(pos) + ",\"lv\":" + std::to_string(lv) +
               ",\"g_id\":" + std::to_string(gId) +
               ",\"train_time\":0,\"train_start_time\":0,\"get_exp\":" + std::to_string(exp) + "}";
    }
    template <class Window> Window* inScene() {
        for (eng::Node* child : m_scene->getChildren())
            if (auto* w = dynamic_cast<Window*>(child)) return w;
        return nullptr;
    }
};

TEST_F(GeneralTrainNodeTest, TheEstimateCountsMinutesUpToTheLimitAndNeverBelowZero) {
    const struct {
        const char* name;
        // The fields run position, level, general, minutes already trained, start second and
        // experience gained so far. Position 0 means there is no record, so that row expects 0
        // even with 50 gained.
        TrainInfo info;
        int officer, vipMinutes, now;
        // The gain is 246 x officer x level x minutes. In the ten-minute row 600 seconds give 10
        // minutes, so 50 + 246 x 1 x 2 x 10 = 4970. Past the limit 1000 minutes have run, but 470
        // of 480 are used, so 10 count and the result is 4927. The last row reaches 7,380,000,000,
        // which a 32-bit integer cannot hold.
        long long expected;
    } cases[] = {
        {"no record", {0, 1, 1, 0, 0, 50}, 1, 480, 6000, 0},
        {"ten minutes", {1, 2, 1, 0, 0, 50}, 1, 480, 600, 50 + 246 * 2 * 10},
        {"past the limit", {1, 1, 1, 470, 0, 7}, 2, 480, 60000, 7 + 246 * 2 * 10},
        {"start ahead of the clock", {1, 1, 1, 0, 9000, 7}, 1, 480, 600, 7},
        {"minutes used beyond the limit", {1, 1, 1, 900, 0, 7}, 1, 480, 60000, 7},
        {"past 32 bits", {1, 10, 1, 0, 0, 0}, 30, 100000, 60000000, 246LL * 30 * 10 * 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A start ahead of the clock, or more minutes used than allowed, counts as 0 minutes, so
        // the 7 already gained stays as it is.
        EXPECT_EQ(GeneralTrianPos::estimateExp(c.info, c.officer, c.vipMinutes, c.now), c.expected);
    }
}

TEST_F(GeneralTrainNodeTest, TheTrainingListFollowsPositionOrderAndSkipsEmptyOnes) {
    EXPECT_EQ(GeneralTrainNode::generalList({}), "g_ids[]=");
    // Position 1 comes before 5 whatever the input order. Position 2 holds general 0, so it is
    // empty, and position 9 does not exist, so general 8 is left out.
    EXPECT_EQ(GeneralTrainNode::generalList({{5, 1, 7}, {2, 1, 0}, {1, 1, 3}, {9, 1, 8}}),
              "g_ids[]=3&g_ids[]=7");
    const int prices[] = {0, 100, 200, 400, 800};
    for (unsigned n = 1; n <= 5; ++n)
        EXPECT_EQ(Formula::add_train_num(n), prices[n - 1]) << n;
    // The first argument is which gold training of the day it is, the second how many generals
    // train.
    EXPECT_EQ(Formula::gold_train_need_gold(3, 5), 149);
    EXPECT_EQ(Formula::gold_train_need_gold(100, 3), 500);
}

TEST_F(GeneralTrainNodeTest, PositionsAreOwnedBuyableOrLockedByTheVipLevel) {
    loadRoster();
    GeneralTrainNode* page = openPage();
    ASSERT_EQ(requestsTo("general/getTrainInfo").size(), 1u);
    ASSERT_EQ(page->getRecords().size(), 2u);
    GeneralTrianPos* first = page->getPosition(1);
    EXPECT_TRUE(first->isOwn());
    EXPECT_EQ(first->g_id(), 1);
    EXPECT_NE(first->getImgItem(), nullptr);
    EXPECT_TRUE(first->getExpGroup()->isVisible());
    EXPECT_TRUE(page->getPosition(2)->isOwn());
    EXPECT_FALSE(page->getPosition(2)->getExpGroup()->isVisible());
    // VIP 0 allows two positions: the third is locked and names the VIP level that allows three.
    GeneralTrianPos* third = page->getPosition(3);
    EXPECT_TRUE(third->isLock());
    EXPECT_FALSE(third->isCanBuy());
    EXPECT_EQ(third->desc(), GeneralUi::format(GeneralUi::text("general_60"), {1}));
    EXPECT_FALSE(first->getUpButton()->isVisible()); // VIP 0's level limit is 0
    page->removeFromParentAndCleanup(true);

    UserData::instance()->setVipLv(1);
    page = openPage();
    third = page->getPosition(3);
    EXPECT_TRUE(third->isCanBuy());
    EXPECT_EQ(third->price(), 100);
    EXPECT_EQ(third->desc(), GeneralUi::format(GeneralUi::text("general_34"), {100}));
    EXPECT_FALSE(page->getPosition(4)->isCanBuy());
}

TEST_F(GeneralTrainNodeTest, BuyingAndLevellingAskFirstUnlessBnobuyIsOn) {
    UserData::instance()->setVipLv(2);
    loadRoster();
    GeneralTrainNode* page = openPage();
    GeneralTrianPos* third = page->getPosition(3);
    ASSERT_TRUE(third->isCanBuy());
    third->onButtonClick(third->getBuyButton());
    ASSERT_EQ(dialogTexts().size(), 1u);
    EXPECT_EQ(dialogTexts()[0], GeneralUi::format(GeneralUi::text("general_35"), {100}));
    // The drain gives a request sent too early the time to arrive, so the empty list below really
    // means that nothing went out before the answer.
    EXPECT_TRUE(drain());
    EXPECT_TRUE(requestsTo("general/doAddTrainNum").empty());
    KvDialog::s_allDialogs.back()->onButtonIndex(0);
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("general/doAddTrainNum").size(), 1u);
    EXPECT_TRUE(third->isOwn());
    EXPECT_EQ(third->lv(), 1);
    EXPECT_EQ(page->getRecords().size(), 3u);
    // The stand-in charged the position and sent the depot back.
    const int gold = ResourceListModel::instance()->getMoney();
    EXPECT_GT(gold, 0);
    // VIP 2 allows three positions: none further is for sale.
    EXPECT_FALSE(page->getPosition(4)->isCanBuy());

    SetFile::instance()->bnobuy = true;
    GeneralTrianPos* first = page->getPosition(1);
    ASSERT_TRUE(first->getUpButton()->isVisible());
    first->onButtonClick(first->getUpButton());
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doUpLvTrainPos").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/doUpLvTrainPos")[0], "pos"), "1");
    EXPECT_EQ(first->lv(), 2);
    EXPECT_EQ(page->getRecords()[0].lv, 2);
    EXPECT_FALSE(first->getUpButton()->isVisible()); // at VIP 2's limit
    // The frame number is one below the level: level 2 shows lv1. The price checked next goes by
    // the level before the step, here 1.
    EXPECT_EQ(first->getBadgeFrame(), "general_trail_lv1.png");
    EXPECT_EQ(ResourceListModel::instance()->getMoney(), gold - Formula::train_pos_up_lv(1));
}

TEST_F(GeneralTrainNodeTest, AGeneralGoesInAndIsSentAway) {
    loadRoster();
    GeneralTrainNode* page = openPage();
    GeneralTrianPos* second = page->getPosition(2);
    page->onButtonClick(second->getSelectButton());
    EXPECT_TRUE(second->isSelected());
    EXPECT_TRUE(second->getChooseButton()->isVisible());
    second->onButtonClick(second->getChooseButton());
    GeneralSelectPanel* picker = inScene<GeneralSelectPanel>();
    ASSERT_NE(picker, nullptr);
    // The choice is handed to the page directly, without a touch in the picker; the page puts the
    // general into the position selected above.
    page->onGeneralSelect(GeneralListModel::instance()->getGeneralModel(2));
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doStartTrain").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/doStartTrain")[0], "pos"), "2");
    EXPECT_EQ(second->g_id(), 2);

    // The page is given the position, but the request names the general who stands there, so
    // position 1 sends g_id 1.
    page->onTrianPosSel(TrianPosInfo{TrianPosInfo::kSendAway, 1});
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doOverTrain").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/doOverTrain")[0], "g_id"), "1");
    EXPECT_EQ(page->getPosition(1)->g_id(), 0);
    EXPECT_NE(page->getLastMessage().find("+ "), std::string::npos);
    // An empty position has nobody to send away.
    page->onTrianPosSel(TrianPosInfo{TrianPosInfo::kSendAway, 1});
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("general/doOverTrain").size(), 1u);
}

TEST_F(GeneralTrainNodeTest, CoinAndGoldTrainingsKeepTheDailyCounters) {
    loadRoster();
    GeneralTrainNode* page = openPage();
    EXPECT_EQ(page->getCoinCount()->getString(), "1");
    page->onButtonClick(page->getCoinButton());
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doTrain").size(), 1u);
    // The brackets may arrive plain or percent-encoded, and both are accepted. Position 2 is
    // empty, so general 1 is the whole list; type 2 is coin and type 1 gold.
    EXPECT_EQ(requestsTo("general/doTrain")[0].body.find("type=2&g_ids[]=1") != std::string::npos ||
                  requestsTo("general/doTrain")[0].body.find("type=2&g_ids%5B%5D=1") != std::string::npos,
              true);
    EXPECT_EQ(UserData::instance()->getCoinTrain(), 1);
    EXPECT_FALSE(page->getCoinBadge()->isVisible());
    // The one coin training of the day is used up, so this click sends nothing, and neither does
    // the gold one.
    page->onButtonClick(page->getCoinButton());
    page->onButtonClick(page->getGoldButton()); // VIP 0 has no gold training
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("general/doTrain").size(), 1u);

    UserData::instance()->setVipLv(1);
    page->onButtonClick(page->getGoldButton());
    ASSERT_EQ(dialogTexts().size(), 1u);
    EXPECT_EQ(dialogTexts()[0], GeneralUi::format(GeneralUi::text("general_37"), {16}));
    KvDialog::s_allDialogs.back()->onButtonIndex(0);
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doTrain").size(), 2u);
    EXPECT_EQ(field(requestsTo("general/doTrain")[1], "type"), "1");
    EXPECT_EQ(UserData::instance()->getGoldTrain(), 1);
    // The stand-in took the price from the depot and its reply carried the depot.
    const int gold = ResourceListModel::instance()->getMoney();
    EXPECT_GT(gold, 0);

    // With "bnobuy" on the gold training goes without asking.
    UserData::instance()->setGoldTrain(0); // a new day
    SetFile::instance()->bnobuy = true;
    const std::size_t open = dialogTexts().size();
    page->onButtonClick(page->getGoldButton());
    EXPECT_EQ(dialogTexts().size(), open);
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("general/doTrain").size(), 3u);
    // The stand-in's day is still the first: its second gold training of the day, one trainee.
    EXPECT_EQ(ResourceListModel::instance()->getMoney(), gold - Formula::gold_train_need_gold(2, 1));
}

TEST_F(GeneralTrainNodeTest, CollectingWalksTheOccupiedPositionsByNumberWhateverTheServerOrder) {
    loadRoster();
    // Out of order, with a gap and a position that does not exist.
    scriptRecords(record(5, 1, 2, 40) + "," + record(9, 1, 3) + "," + record(2, 1, 1, 30) + ",\"junk\"");
    GeneralTrainNode* page = openPage();
    // The string is dropped while reading the reply. Position 9 stays among the records, which
    // makes three, but has no place on the page and is not collected.
    ASSERT_EQ(page->getRecords().size(), 3u);
    EXPECT_EQ(page->getPosition(2)->g_id(), 1);
    EXPECT_EQ(page->getPosition(5)->g_id(), 2);
    EXPECT_FALSE(page->getPosition(1)->isOwn());
    // Position 1 has no record but is within the two that VIP 0 allows, so it is for sale rather
    // than locked.
    EXPECT_TRUE(page->getPosition(1)->isCanBuy());

    // Two replies on one route are queued and used in turn, one for each position of the chain.
    world.game().reply(
        "general/doGetExp",
        devserver::GameReply::json("{\"state\":\"1\",\"general|dogetexp\":{\"pos\":2,\"get_exp\":30}}"));
    world.game().reply(
        "general/doGetExp",
        devserver::GameReply::json("{\"state\":\"1\",\"general|dogetexp\":{\"pos\":5,\"get_exp\":40}}"));
    std::vector<float> drops;
    page->onButtonClick(page->getCollectButton());
    // A later message overwrites the drop of the one before, so it is sampled on each frame and
    // stored when it changes. The second getTrainInfo marks the end of the chain, as the page asks
    // for the info again after the last collect.
    ASSERT_TRUE(runUntil([&] {
        if (drops.empty() || drops.back() != page->getLastMessageDrop())
            drops.push_back(page->getLastMessageDrop());
        return requestsTo("general/getTrainInfo").size() == 2u;
    }));
    ASSERT_TRUE(drain());
    const auto collected = requestsTo("general/doGetExp");
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(field(collected[0], "pos"), "2");
    EXPECT_EQ(field(collected[1], "pos"), "5");
    EXPECT_EQ(page->getLastMessageDrop(), 60.0f);
    EXPECT_NE(std::find(drops.begin(), drops.end(), 15.0f), drops.end());
}

TEST_F(GeneralTrainNodeTest, BrokenRepliesShowTheBadDataBoxAndChangeNothing) {
    loadRoster();
    GeneralTrainNode* page = openPage();
    ASSERT_EQ(page->getRecords().size(), 2u);
    // The first reply lacks the member, the second has it but without pos_info.
    for (const char* reply : {"{\"state\":\"1\"}", "{\"state\":\"1\",\"general|gettraininfo\":{}}"}) {
        SCOPED_TRACE(reply);
        world.game().reply("general/getTrainInfo", devserver::GameReply::json(reply));
        page->onButtonClick(page->getCollectButton()); // one doGetExp, then the info again
        ASSERT_TRUE(drain());
        EXPECT_EQ(page->getRecords().size(), 2u);
        EXPECT_TRUE(page->getPosition(1)->isOwn());
        ASSERT_FALSE(dialogTexts().empty());
        EXPECT_EQ(dialogTexts().back(), commonText("CURLE_BADDATA"));
        // Goes over a copy, because closing a dialog can change the list being walked.
        for (KvDialog* d : std::vector<KvDialog*>(KvDialog::s_allDialogs))
            d->close();
        eng::TestKit::step();
    }
    // A bought position whose reply lacks its member stays for sale.
    UserData::instance()->setVipLv(1);
    SetFile::instance()->bnobuy = true;
    // The page is already open, so it has to be drawn again before the positions take up VIP 1.
    page->render();
    GeneralTrianPos* third = page->getPosition(3);
    ASSERT_TRUE(third->isCanBuy());
    world.game().reply("general/doAddTrainNum", devserver::GameReply::json("{\"state\":\"1\"}"));
    third->onButtonClick(third->getBuyButton());
    ASSERT_TRUE(drain());
    EXPECT_FALSE(third->isOwn());
    EXPECT_EQ(page->getRecords().size(), 2u);
    EXPECT_EQ(dialogTexts().back(), commonText("CURLE_BADDATA"));
    world.game().reply("general/doGetExp",
                       devserver::GameReply::json("{\"state\":\"1\",\"general|dogetexp\":{}}"));
    page->onButtonClick(page->getCollectButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(page->getRecords()[0].g_id, 1);
    EXPECT_FALSE(dialogTexts().empty());
}

TEST_F(GeneralTrainNodeTest, AGeneralWithoutANextLevelRowShowsAFullBarAndNoTarget) {
    loadRoster();
    // Level 999 has no next row in the sheet, so there is no target to measure the experience
    // against. The bar is set full and the label shows the 12 alone.
    roster(general(1, 999, ",\"exp\":12"), false);
    GeneralTrainNode* page = openPage();
    GeneralTrianPos* first = page->getPosition(1);
    ASSERT_TRUE(first->getExpGroup()->isVisible());
    EXPECT_EQ(first->getBarRatio(), 1.0f);
    EXPECT_EQ(first->getExpLabel()->getString(), "12");
}

TEST_F(GeneralTrainNodeTest, PositionsSpreadOverTwoPagesAtEveryWidth) {
    for (float width : {480.0f, 800.0f}) {
        SCOPED_TRACE(width);
        useWidth(width);
        loadRoster();
        GeneralTrainNode* page = openPage();
        // Three positions fill a page: 480 gives a step of about 143.3 and 800 gives 250. The step
        // from position 3 to 4 is the same, so both pages lie on one strip.
        const float w = (width - 50) / 3;
        for (int n = 1; n < GeneralTrainNode::kPositions; ++n)
            EXPECT_NEAR(page->getPosition(n + 1)->getPositionX() - page->getPosition(n)->getPositionX(), w,
                        0.01f);
        EXPECT_FALSE(page->getLeftArrow()->isVisible());
        // The page brings its own sheet.
        EXPECT_EQ(page->getCoinButton()->getUpFrameName(), "general_trail_normal.png");
        EXPECT_EQ(page->getHelpButton()->getPosition(), eng::Point(22, 240));
        page->onButtonClick(page->getHelpButton());
        GeneralTrainHelpPanel* help = inScene<GeneralTrainHelpPanel>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->getText()->getString(), GeneralUi::text("train_help"));
        // Removed before the next width, since inScene returns the first panel it meets and would
        // find this one again instead of the new one.
        help->removeFromParentAndCleanup(true);
        page->onButtonClick(page->getRightArrow());
        EXPECT_EQ(page->getPage(), 1);
        EXPECT_TRUE(page->getLeftArrow()->isVisible());
        EXPECT_FALSE(page->getRightArrow()->isVisible());
        page->removeFromParentAndCleanup(true);
    }
}

} // namespace
