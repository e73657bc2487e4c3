// The event-reward window (tier states by the counters, gift-bag contents, the claim and its reload,
// tabs packed by the running events with one load, each tab its own event, the single-payment tiers
// from the menu with their own states and graded claims) and the daily activity
// (chests through their groups, single claims, batch claims 0.3 s apart, a batch recounted and
// stopped by closing) against the stand-in.
#include "RewardFixture.h"

#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "model/EverydayErrandInfo.h"
#include "model/MainErrandModel.h"
#include "model/UserActivityInfo.h"
#include "quest/ActiveRewardItem.h"
#include "quest/ActiveRewardList.h"
#include "quest/ActiveRewardPanel.h"
#include "quest/KvActiveAward.h"
#include "quest/KvActivePanel.h"
#include "quest/KvActiveTip.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"

using namespace Korvane;

namespace {

// Covers two windows that get their state differently. The event-reward window takes its texts and
// tiers from the running event and its progress from a counter reply, so its list stays empty
// until that reply arrives, and a successful claim loads the counters again. The daily window
// reads the player's points and the amount already used from shared singletons when it is built,
// then claims tier by tier through errand/useActivity. Tests wait for replies with runUntil() and
// move the clock with advance() where chests open on a timer.
class ActivityRewardsTest : public KvRewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        addFrame("com_op_talent_small.png", 30, 30);
        addFrame("active_boxbg.png", 40, 40);
    }
    // The type has to be set before init(), which builds the window for it. It is only a request:
    // when that type's event is not running, the window may settle on another, as the tabs test
    // shows with 10 turning into 11.
    ActiveRewardPanel* openRewards(int type) {
        auto* panel = new ActiveRewardPanel();
        panel->autorelease();
        panel->setRewardType(type);
        if (!panel->init()) return nullptr;
        panel->showInScene(false);
        return panel;
    }
    // The player's values go into the singletons before init() reads them. Tiers whose need is
    // covered by used start out claimed: with 60 points and 10 used, the tier that needs 10 is
    // already taken. Level and VIP level are pinned so that no earlier test's values carry over.
    KvActivePanel* openDaily(int points, int used) {
        UserData* user = UserData::instance();
        user->setLv(1);
        user->setVipLv(0);
        user->setDailyActivity(points);
        UserActivityInfo::instance()->setUseNum(used);
        auto* panel = new KvActivePanel();
        panel->autorelease();
        if (!panel->init()) return nullptr;
        panel->showInScene(false);
        return panel;
    }
    // Counts the claimed flags held by the window. In a batch these change as the chests open,
    // later than the replies, so this number can lag behind the server's request count.
    static int claimedCount(const KvActivePanel* panel) {
        int n = 0;
        for (const Everyaward& tier : panel->getTiers())
            n += tier.claimed ? 1 : 0;
        return n;
    }
    // The outer state says that the request was handled and is_ok says whether the claim was
    // granted. A refusal keeps state 1 and sends is_ok 0.
    static const char* useReply() { return R"({"state":1,"errand|useactivity":{"is_ok":1}})"; }
};

} // namespace

TEST_F(ActivityRewardsTest, TiersFollowTheCountersAndGiftBagsShowTheirContents) {
    events(R"({"a_id":20,"content":"Spend","start_time":0,"end_time":60,)"
           R"("value":"x:500:x:3:3001:2|x:1000:x:3:3101:1|x:1500:x:1:5001:9"})");
    // Queued before the window opens, because opening it already sends this load.
    answer("activity/getUseGoldInfo", R"({"state":1,"activity|getusegoldinfo":{"num":1000,"use_num":500}})");
    ActiveRewardPanel* panel = openRewards(1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runUntil([&] { return !panel->getList()->getItems().empty(); }));
    EXPECT_EQ(routes(), std::vector<std::string>{"activity/getUseGoldInfo"});
    EXPECT_EQ(panel->getContentLabel()->getString(), "Spend");
    // An end time of 60 seconds shows as one minute past the epoch.
    EXPECT_EQ(panel->getTimeLabel()->getString(),
              "1970-01-01 00:00:00" + activity("activity_43") + "1970-01-01 00:01:00");
    EXPECT_EQ(panel->getProgressLabel()->getString(), activity("activity_40") + ":1000");
    // This refers to the list's own vector, whose rows are replaced on a reload. After the claim
    // the test therefore asks the panel for its items again instead of using rows.
    const std::vector<ActiveRewardItem*>& rows = panel->getList()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    // Run 1 of the caption holds the threshold, the second field of the tier's group.
    EXPECT_EQ(rows[0]->getCaption()->runAt(1)->getString(), "500");
    // use_num at the threshold: claimed; num at the threshold with use_num below: claimable; above: not
    // reached.
    EXPECT_EQ(rows[0]->getStateLabel()->getString(), activity("activity_10"));
    EXPECT_TRUE(rows[1]->getClaimButton()->isVisible());
    EXPECT_FALSE(rows[1]->getStateLabel()->isVisible());
    EXPECT_EQ(rows[2]->getStateLabel()->getString(), activity("activity_8"));
    EXPECT_EQ(rows[0]->getCells().size(), 1u);
    // Item 3101 is a gift bag, so the row shows what the bag holds instead of the bag itself.
    EXPECT_EQ(rows[1]->getCells().size(), 3u) << "the gift bag's three entries";

    // A claim goes out through the model; its success loads the counters again and rebuilds the list.
    server.clearRequests();
    answer("activity/useUseGoldNum", R"({"state":1,"activity|useusegoldnum":{"is_ok":1}})");
    // The reload follows the claim without another click, so its answer has to be waiting as well.
    // With use_num now at 1000, the middle tier turns from claimable to claimed.
    answer("activity/getUseGoldInfo", R"({"state":1,"activity|getusegoldinfo":{"num":1000,"use_num":1000}})");
    rows[1]->onButtonClick(rows[1]->getClaimButton());
    ASSERT_TRUE(runUntil([&] {
        // The list can be empty while it is rebuilt, so the size is tested before row 1 is read.
        return !panel->getList()->getItems().empty() &&
               panel->getList()->getItems()[1]->getStateLabel()->getString() == activity("activity_10");
    }));
    EXPECT_EQ(routes(), (std::vector<std::string>{"activity/useUseGoldNum", "activity/getUseGoldInfo"}));
    // A counter event's claim names no tier; the single-payment event is the one that sends a
    // grade.
    EXPECT_EQ(server.requests()[0].body.find("grade"), std::string::npos);

    // Closed: the model has no listener left.
    panel->onButtonClick(panel->getCloseButton());
    // The model outlives the window, so a listener left behind would point at a freed object.
    EXPECT_EQ(ActiveRewardModel::instance()->listener, nullptr);
}

TEST_F(ActivityRewardsTest, TabsArePackedByTheRunningEventsAndEachShowsItsOwnEvent) {
    // Events 31 and 33 belong to tabs 1 and 3 and to reward types 11 and 13. Type 10 is asked for
    // below but has no running event, so its tab is hidden and the first visible tab is chosen.
    events(R"({"a_id":31,"content":"Elite","value":"5:x:3:3001:1"},)"
           R"({"a_id":33,"content":"Study","value":"2:x:3:3002:1|4:x:3:3002:2"})");
    answer("activity/getBuyEliteLTInfo", R"({"state":1,"activity|getbuyeliteltinfo":{"num":5,"use_num":0}})");
    ActiveRewardPanel* panel = openRewards(10);
    ASSERT_NE(panel, nullptr);
    const std::vector<KvButton*>& tabs = panel->getTabs();
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_FALSE(tabs[0]->isVisible());
    EXPECT_TRUE(tabs[1]->isVisible());
    EXPECT_TRUE(tabs[3]->isVisible());
    EXPECT_FLOAT_EQ(tabs[1]->getPositionX(), 12);
    // Visible tabs close up without gaps: tab 3 takes the second place, 65.3 to the right of the
    // first at 12.
    EXPECT_FLOAT_EQ(tabs[3]->getPositionX(), 77.3f);
    EXPECT_EQ(panel->getSelectedTab(), 1);
    EXPECT_EQ(panel->getRewardType(), 11);
    EXPECT_EQ(panel->getContentLabel()->getString(), "Elite");
    EXPECT_EQ(panel->getProgressLabel(), nullptr);
    ASSERT_TRUE(runUntil([&] { return panel->getList()->getItems().size() == 1; }));
    // Waits a little longer after the list is filled, so that a second load caused by the change
    // from type 10 to 11 would show up in the routes.
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"activity/getBuyEliteLTInfo"}) << "one load";
    EXPECT_TRUE(panel->getList()->getItems()[0]->getClaimButton()->isVisible());

    // Tab 3: event 33's texts and tiers, its own load and claim.
    server.clearRequests();
    // With num at 3 and nothing used, the tier at 2 can be claimed and the tier at 4 is not
    // reached.
    answer("activity/getGoldStudyLTInfo",
           R"({"state":1,"activity|getgoldstudyltinfo":{"num":3,"use_num":0}})");
    panel->onButtonClick(tabs[3]);
    EXPECT_EQ(panel->getRewardType(), 13);
    EXPECT_EQ(panel->getContentLabel()->getString(), "Study");
    EXPECT_EQ(tabs[3]->getShownFrameName(), "com_tab_choose.png");
    EXPECT_EQ(tabs[1]->getShownFrameName(), "com_tab_normal.png");
    ASSERT_TRUE(runUntil([&] { return panel->getList()->getItems().size() == 2; }));
    EXPECT_EQ(routes(), std::vector<std::string>{"activity/getGoldStudyLTInfo"});
    EXPECT_TRUE(panel->getList()->getItems()[0]->getClaimButton()->isVisible());
    EXPECT_EQ(panel->getList()->getItems()[1]->getStateLabel()->getString(), activity("activity_8"));
    // The selected tab again: nothing.
    server.clearRequests();
    panel->onButtonClick(tabs[3]);
    settle();
    EXPECT_TRUE(routes().empty());
}

// The single-payment event (39) is reached through the paid-gold icon of the main menu while only
// it runs; each tier's state is its field of the reply's state text and a claim names its grade.
TEST_F(ActivityRewardsTest, TheSinglePaymentTiersFollowTheirStatesAndClaimByGrade) {
    // Each group of this event is a filler field, the amount, then the item, so x:500:3:3002:2 is
    // the 500 tier with two of item 3002.
    events(R"({"a_id":39,"content":"One payment","value":"x:100:3:3001:1|x:500:3:3002:2|x:900:1:5001:9"})");
    // Here use_num is a text with one state per tier, split by colons, and not a counter: 2 means
    // claimed and 1 means claimable.
    answer("activity/getOnePayInfo", R"({"state":1,"activity|getonepayinfo":{"use_num":"2:1"}})");
    KvFirstScene* hub = KvFirstScene::scene();
    eng::TestKit::runScene(hub);
    // The hub reads the settings file again; the stand-in is the zone.
    SetFile::instance()->domin = server.host();
    KvFirstMenuLayer* menu = hub->getMenu();
    ASSERT_NE(menu, nullptr);
    // Brings the menu's event icons in line with the running events, which has to happen before
    // the icon is checked.
    menu->dealActiveBtn();
    KvButton* icon = menu->getTopIcon(8);
    ASSERT_TRUE(icon->isVisible());
    menu->onButtonClick(icon);
    ActiveRewardPanel* panel = nullptr;
    // The menu does not hand the window back, so it is looked up by type among the menu's
    // children.
    for (eng::Node* child : menu->getChildren())
        if (auto* found = dynamic_cast<ActiveRewardPanel*>(child)) panel = found;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRewardType(), 3);
    ASSERT_NE(panel->getTitle(), nullptr);
    EXPECT_EQ(panel->getTitle()->getString(), activity("activity_34"));
    EXPECT_EQ(panel->getContentLabel()->getString(), "One payment");
    EXPECT_EQ(panel->getProgressLabel(), nullptr);
    ASSERT_TRUE(runUntil([&] { return panel->getList()->getItems().size() == 3; }));
    EXPECT_EQ(routes(), std::vector<std::string>{"activity/getOnePayInfo"});
    const std::vector<ActiveRewardItem*>& rows = panel->getList()->getItems();
    EXPECT_EQ(rows[1]->getCaption()->runAt(1)->getString(), "500");
    // "2:1": tier 0 claimed, tier 1 claimable, tier 2 without a field not reached.
    EXPECT_EQ(rows[0]->getStateLabel()->getString(), activity("activity_10"));
    EXPECT_FALSE(rows[0]->getClaimButton()->isVisible());
    EXPECT_TRUE(rows[1]->getClaimButton()->isVisible());
    EXPECT_FALSE(rows[1]->getStateLabel()->isVisible());
    EXPECT_EQ(rows[2]->getStateLabel()->getString(), activity("activity_8"));
    EXPECT_FALSE(rows[2]->getClaimButton()->isVisible());

    // The claim of row 1 is grade 2; its success loads the states again.
    server.clearRequests();
    answer("activity/useonepaynum", R"({"state":1,"activity|useonepaynum":{"is_ok":1}})");
    // The middle field goes from 1 to 2, which marks the second tier as claimed on the reload.
    answer("activity/getOnePayInfo", R"({"state":1,"activity|getonepayinfo":{"use_num":"2:2:0"}})");
    rows[1]->onButtonClick(rows[1]->getClaimButton());
    ASSERT_TRUE(runUntil([&] {
        const std::vector<ActiveRewardItem*>& now = panel->getList()->getItems();
        // The size check comes first, because a list still being rebuilt may have no row 1.
        return now.size() == 3 && now[1]->getStateLabel()->getString() == activity("activity_10");
    }));
    ASSERT_EQ(routes(), (std::vector<std::string>{"activity/useonepaynum", "activity/getOnePayInfo"}));
    // Grades count from one while rows count from zero, so row 1 sends grade=2. The reload after
    // it names no grade.
    EXPECT_NE(server.requests()[0].body.find("grade=2"), std::string::npos) << server.requests()[0].body;
    EXPECT_EQ(server.requests()[1].body.find("grade"), std::string::npos);
    panel->onButtonClick(panel->getCloseButton());
    KvFirstScene::reset();
}

TEST_F(ActivityRewardsTest, AnEventThatDoesNotRunGivesAnEmptyList) {
    // No event is fed in, yet the window still loads its counters. Tiers come from the event, so
    // counters alone make no rows.
    answer("activity/getPayInfo", R"({"state":1,"activity|getpayinfo":{"num":0,"use_num":0}})");
    ActiveRewardPanel* panel = openRewards(2);
    ASSERT_NE(panel, nullptr);
    // The list never fills here, so the wait is on the request; settle() then lets the reply be
    // handled before the list is checked, since it is empty beforehand anyway.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    settle();
    EXPECT_TRUE(panel->getList()->getItems().empty());
    EXPECT_EQ(panel->getContentLabel()->getString(), "");
}

TEST_F(ActivityRewardsTest, ChestsKeepTheirTierUntilTheGroupIsClaimed) {
    // Tiers 1 to 6 need 10 to 60; 60 points, 10 used: tier 1 claimed.
    KvActivePanel* panel = openDaily(60, 10);
    ASSERT_NE(panel, nullptr);
    // Six tiers share three chests: chest 0 stands for tiers 1 and 4, chest 1 for 2 and 5, chest 2
    // for 3 and 6. The first three tiers form one group and the last three the next.
    ASSERT_EQ(panel->getTiers().size(), 6u);
    EXPECT_EQ(panel->getChest(0)->getTier()->id, 1);
    EXPECT_TRUE(panel->getChest(0)->getStamp()->isVisible());
    EXPECT_EQ(panel->getChest(1)->getTier()->id, 2);
    EXPECT_EQ(panel->getChest(2)->getTier()->id, 3);
    EXPECT_FLOAT_EQ(panel->getChest(0)->getBox()->getScale(), 0.58f);
    EXPECT_EQ(panel->getChest(2)->getLabel()->getString(), "30" + common("Active"));
    EXPECT_TRUE(panel->getGetButton()->isEnable());

    // The handler is called directly, as if a claim had been granted. Tiers 1 and 2 are now taken
    // but 3 is not, so the chests stay on the first group.
    panel->onGainAward(panel->getTiers()[1], {});
    EXPECT_EQ(panel->getChest(0)->getTier()->id, 1) << "the group is not complete";
    panel->onGainAward(panel->getTiers()[2], {});
    // Tier 3 completes the group, and all three chests move on together to tiers 4, 5 and 6.
    EXPECT_EQ(panel->getChest(0)->getTier()->id, 4);
    EXPECT_EQ(panel->getChest(1)->getTier()->id, 5);
    EXPECT_EQ(panel->getChest(2)->getTier()->id, 6);
    EXPECT_FALSE(panel->getChest(0)->getStamp()->isVisible());

    // Every tier of a slot claimed: the slot's last tier with its stamp.
    KvActivePanel* done = openDaily(60, 60);
    // With 60 used there is no further tier to move to, so chest 0 stays on tier 4.
    EXPECT_EQ(done->getChest(0)->getTier()->id, 4);
    EXPECT_TRUE(done->getChest(0)->getStamp()->isVisible());
    EXPECT_FALSE(done->getGetButton()->isEnable());
}

TEST_F(ActivityRewardsTest, ASingleClaimFromTheTipAndABatchRecountedWhenPressed) {
    // A default reply serves every claim of this test, the single one and both of the batch.
    server.setDefaultReply("errand/useActivity", devserver::GameReply::json(useReply()));
    KvActivePanel* panel = openDaily(30, 0);
    ASSERT_NE(panel, nullptr);
    // 30 points reach the tiers that need 10, 20 and 30, and none is used yet.
    EXPECT_EQ(panel->getPending(), 3);
    // Points equal to a tier's need: claimable. The tip of chest 0 claims tier 1.
    panel->onButtonClick(panel->getChest(0)->getButton());
    ASSERT_NE(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getTip()->getTier().id, 1);
    EXPECT_TRUE(panel->getTip()->getClaimButton()->isVisible());
    ASSERT_EQ(panel->getTip()->getRewards().size(), 1u);
    EXPECT_EQ(panel->getTip()->getLine(0)->runAt(0)->getString(), "铜钱:");
    panel->onButtonClick(panel->getTip()->getClaimButton());
    ASSERT_TRUE(runUntil([&] { return claimedCount(panel) == 1; }));
    EXPECT_EQ(routes(), std::vector<std::string>{"errand/useActivity"});
    EXPECT_EQ(UserActivityInfo::instance()->m_listener, panel);

    // The batch counts again: two left, so two more claims, one after the other, then the chests
    // open one per 0.3 s.
    server.clearRequests();
    panel->onButtonClick(panel->getGetButton());
    // The press works the number out afresh: it was 3 when the window opened, and tier 1 has gone
    // through the tip since then.
    EXPECT_EQ(panel->getPending(), 2);
    ASSERT_TRUE(runUntil([&] { return claimedCount(panel) == 2; }));
    // Both requests are already answered when the first chest of the batch opens, so the claims
    // are all sent before the timed opening begins.
    EXPECT_EQ(server.requestCount(), 2u);
    // Slightly more than the 0.3 s step, so that rounding cannot leave the timer just short of
    // firing.
    eng::TestKit::advance(0.32f);
    EXPECT_EQ(claimedCount(panel), 3);
    eng::TestKit::advance(0.32f);
    settle();
    EXPECT_EQ(server.requestCount(), 2u) << "no claim too many";
    EXPECT_FALSE(panel->getGetButton()->isEnable());
}

TEST_F(ActivityRewardsTest, ClosingTheWindowStopsABatch) {
    server.setDefaultReply("errand/useActivity", devserver::GameReply::json(useReply()));
    KvActivePanel* panel = openDaily(60, 0);
    ASSERT_NE(panel, nullptr);
    // Closing takes the window out of the scene, which may drop its last reference. The test still
    // reads from it afterwards and so holds its own until the end.
    panel->retain();
    panel->onButtonClick(panel->getGetButton());
    // Closing only once the first of six claims is out makes sure that the batch is interrupted
    // midway and not before it starts.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    panel->onButtonClick(panel->getCloseButton());
    // Four rounds pass 1.2 s and handle waiting replies, which gives any further claim the time to
    // go out.
    for (int i = 0; i < 4; ++i) {
        settle();
        eng::TestKit::advance(0.3f);
    }
    EXPECT_LE(server.requestCount(), 1u);
    EXPECT_EQ(panel->getPending(), 0);
    panel->release();
}

TEST_F(ActivityRewardsTest, ARefusedClaimStopsTheBatchWithADialog) {
    server.setDefaultReply("errand/useActivity",
                           devserver::GameReply::json(R"({"state":1,"errand|useactivity":{"is_ok":0}})"));
    KvActivePanel* panel = openDaily(30, 0);
    ASSERT_NE(panel, nullptr);
    panel->onButtonClick(panel->getGetButton());
    ASSERT_TRUE(runUntil([&] { return lastDialogText() == activity("activity_19"); }));
    // Three tiers were claimable. A full second is longer than three steps of 0.3 s, so a batch
    // that went on would show in the request count.
    eng::TestKit::advance(1.0f);
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
    // The chests stay closed, since a refused claim marks no tier.
    EXPECT_EQ(claimedCount(panel), 0);
}

TEST_F(ActivityRewardsTest, ErrandRowsShowTheDayOnesAndGoClosesTheWindow) {
    // The player has errands 1 (2 of 5 done), 2 (all 3 done) and 4; errand 3 is not his today.
    eng::Array* errands = eng::Array::create();
    // Each pair is an errand id and the number of times it has been done.
    for (auto [id, done] : {std::pair<int, int>{1, 2}, {2, 3}, {4, 0}}) {
        EverydayErrandInfo* errand = EverydayErrandInfo::create();
        errand->setErrandID(id);
        errand->setCompleteNum(done);
        errands->addObject(errand);
    }
    UserActivityInfo::instance()->setErrands(errands);
    MainErrandModel::instance()->updateCurErrandInfo(
        KvJsonParser::readJsonObject(R"({"state":1,"Errand|upCurErrandInfo":{"info":[],"del":[]}})"));
    KvActivePanel* panel = openDaily(0, 0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getErrands().size(), 3u);
    EXPECT_EQ(panel->getErrands()[0].id, 1);
    // Errand 3 gets no row, so the third row is errand 4: a row's index is not its errand id.
    EXPECT_EQ(panel->getErrands()[2].id, 4);
    EXPECT_EQ(panel->tableViewRowCount(panel->getTable()), 3);

    auto* open =
        dynamic_cast<KvActivePanel::ScrollItem*>(panel->tableViewGetRow(panel->getTable(), nullptr, 0));
    ASSERT_NE(open, nullptr);
    // The first number is the player's count and the second is the errand's need. Reaching the
    // need, as 3/3 does in the next row, swaps the go button for the done mark.
    EXPECT_EQ(open->getProgress()->getString(), "2/5");
    EXPECT_TRUE(open->getGotoButton()->isVisible());
    EXPECT_FALSE(open->getDoneMark()->isVisible());
    auto* done =
        dynamic_cast<KvActivePanel::ScrollItem*>(panel->tableViewGetRow(panel->getTable(), nullptr, 1));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getProgress()->getString(), "3/3");
    EXPECT_FALSE(done->getGotoButton()->isVisible());
    EXPECT_TRUE(done->getDoneMark()->isVisible());
    // Rows run from 0 to 2, and an index past the end gives null instead of a row.
    EXPECT_EQ(panel->tableViewGetRow(panel->getTable(), nullptr, 3), nullptr);

    // Go leads to the errand's place (stage errands: the campaign) and closes the daily window.
    EXPECT_EQ(open->getErrand().func, 3);
    // The click below removes the window from the scene, so a reference is held to read its parent
    // afterwards.
    panel->retain();
    panel->onButtonClick(open->getGotoButton());
    eng::TestKit::step();
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
    // The errand model is shared, so it is emptied here to keep this test's data out of the next
    // one.
    MainErrandModel::instance()->clearData();
}
