// The invasion against the demo world on loopback: the panel's wave, attempts, rank and reward texts
// over the record's cases, the latest fighters, a wave without a row, the fight through command 229
// and its way back to a new panel on the next wave, the reward panel's brackets, VIP browsing and
// claim, the ranking's rows and times, and the singleton's release.
#include "WorldFixture.h"

#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "battle/KvInvadeAward.h"
#include "battle/KvInvadeAwardItem.h"
#include "battle/KvInvadePanel.h"
#include "battle/KvInvadeRank.h"
#include "battle/KvInvadeScene.h"
#include "battle/KvInvadeTip.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "frame/KvDataHelper.h"
#include "frame/KvLoading.h"
#include "frame/KvRCHelper.h"
#include "home/KvFirstScene.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageAwardItem.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorShadowLabel.h"
#include "ui/KvLightButton.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvTableView.h"

using namespace Korvane;
using BattleTestKit::runUntil;

namespace {

// Drives the invasion scene through its buttons and checks both the texts it shows and the
// requests that reach the scripted server. A test starts once the first record has been answered;
// from there it calls onButtonClick on the panel that handles the button and polls with runUntil
// for the request, window or loading screen that follows. Records, ranking and the current
// listener live in the shared StageModelList, so they outlast single panels. The search here
// returns the first direct child of the running scene that has type T, or null, which lets a test
// poll for a window that opens after a reply.
template <typename T> T* openPanel() {
    eng::Node* running = eng::Director::instance()->getRunningScene();
    for (eng::Node* child : running->getChildren())
        if (auto* panel = dynamic_cast<T*>(child)) return panel;
    return nullptr;
}

class KvInvadeSceneTest : public BattleTestKit::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        open();
    }
    void TearDown() override {
        // The scene is a singleton and would leak into the next test. The last test has already
        // released it by now, so this call must also work with no scene left.
        KvInvadeScene::releasescene();
        KvFirstScene::reset();
        WorldFixture::TearDown();
    }
    // Also called a second time within a test. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void open() {
        // The log of requests keeps growing, so the wait compares with the count before opening; a
        // check for a non-empty log would pass at once on a second opening.
        const std::size_t before = sent("barbarians/getUserInvade").size();
        invade = KvInvadeScene::scene();
        ASSERT_NE(invade, nullptr);
        eng::TestKit::runScene(invade);
        // A logged request only shows that it was sent. The idle channel is what tells that its
        // reply has come in too.
        ASSERT_TRUE(runUntil([this, before] {
            return sent("barbarians/getUserInvade").size() > before && BattleTestKit::channelIdle();
        }));
        eng::TestKit::step(2);
    }
    // Asks for the record again, answered with that reply.
    void record(const std::string& userInvade, const std::string& latest) {
        // Both arguments are spliced in as raw JSON, an object and an array. The reply has to be
        // set before onLoadOver, which makes the panel ask again.
        world.game().reply(
            "barbarians/getUserInvade",
            devserver::GameReply::json(R"({"state":"1","barbarians|getuserinvade":{"userInvade":)" +
                                       userInvade + R"(,"latest":)" + latest + "}}"));
        const std::size_t before = sent("barbarians/getUserInvade").size();
        invade->getPanel()->onLoadOver();
        ASSERT_TRUE(runUntil([this, before] {
            return sent("barbarians/getUserInvade").size() > before && BattleTestKit::channelIdle();
        }));
        eng::TestKit::step(2);
    }
    KvInvadePanel* panel() const { return invade->getPanel(); }
    // Waits until the loading screen with this tag is gone. The pointer is read afresh on each
    // poll, and null or another tag counts as done, so a screen that never appeared passes at
    // once; callers first check that it exists.
    bool loadingDone(int tag) {
        return runUntil(
            [this, tag] {
                // The way into a fight has its own loading screen in the scene, while the way back
                // uses the static one.
                KvLoading* l =
                    tag == KvInvadeScene::kToFight ? invade->getFightLoading() : KvInvadeScene::s_Loading;
                return !l || l->getTag() != tag;
            },
            8000);
    }

    KvInvadeScene* invade = nullptr;
};

} // namespace

TEST_F(KvInvadeSceneTest, ThePanelShowsTheNextWaveItsRewardsTheAttemptsTheRankAndTheLatestFighters) {
    KvInvadePanel* p = panel();
    // The demo record: waves up to 2 passed, none used today, second, a reward to claim.
    EXPECT_EQ(p->getWaveLabel()->getString(), "3");
    // Run 0 of these labels is the caption, run 1 the value.
    EXPECT_EQ(p->getEnemyScore()->runAt(1)->getString(), "500");
    EXPECT_EQ(p->getAttempts()->runAt(1)->getString(), "4次");
    EXPECT_EQ(p->getRankLabel()->runAt(1)->getString(), "第2名");
    EXPECT_EQ(p->getRewardState()->getString(), "可领取奖励");
    EXPECT_EQ(p->getRewardText()->runAt(1)->getString(), "经验X150");
    ASSERT_TRUE(p->getLatest(2)->isVisible());
    // Names go through the platform's text conversion.
    EXPECT_EQ(p->getLatest(1)->runAt(0)->getString(), KvRCHelper::utf8ToChinaString("Ann"));
    EXPECT_EQ(p->getLatest(1)->runAt(2)->getString(), "第5波");
    // Scouting only opens the tip; the request goes out when the tip's button is pressed.
    p->onButtonClick(p->getScoutsButton());
    ASSERT_NE(p->getTip(), nullptr);
    EXPECT_NE(BattleTestKit::joined(p->getTip()).find("蛮族第3波"), std::string::npos);
    // The tip's own button fights the wave.
    p->getTip()->onButtonClick(p->getTip()->getFightButton());
    ASSERT_TRUE(runUntil([this] { return !sent("barbarians/invade").empty(); }));
    // The id sent is that of the next wave, 1000 + 3, not of the last one passed.
    EXPECT_NE(sent("barbarians/invade")[0].body.find("s_id=1003"), std::string::npos);
}

TEST_F(KvInvadeSceneTest, AClaimTheServerRefusesLeavesTheRewardPanelOpenAndUsable) {
    // The record still offers the claim, but the day's reward was taken already.
    record(R"({"top_num":1002,"use_retry_num":0,"top_time":5,"is_get":1,"rank":2})", "[]");
    world.game().reply("barbarians/doGetInvadeRank", devserver::GameReply::stateError("report_msg_36"));
    KvInvadePanel* p = panel();
    p->onButtonClick(p->getRewardButton()->getButton());
    KvInvadeAward* award = p->getAwardPanel();
    ASSERT_NE(award, nullptr);
    // The claim button sits on the reward panel, but its click is handled by the invasion panel.
    // The VIP and close buttons are handled by the reward panel itself.
    p->onButtonClick(award->getClaimButton());
    ASSERT_TRUE(runUntil([] { return !BattleTestKit::openBoxes().empty(); }));
    BattleTestKit::closeBoxes();
    EXPECT_EQ(p->getAwardPanel(), award);
    EXPECT_TRUE(award->getClaimButton()->isEnable());
    // The model changes only when a claim succeeds, so the reward can still be asked for.
    EXPECT_EQ(StageModelList::instance()->invadeModel().is_get, 1);
    award->onButtonClick(award->getVipUp());
    EXPECT_EQ(award->getVipLevel(), 2);
}

TEST_F(KvInvadeSceneTest, TheRecordsCasesGiveTheirTexts) {
    struct Case {
        const char* record;
        const char* latest;
        const char* rank;
        const char* attempts;
        const char* state;
        const char* wave;
        int latestShown;
    };
    // The wave shown is top_num - 1000 + 1, so 1010 gives 11. Attempts are 4 minus those used,
    // stopped at 0 but not at 4: 9 used gives 0, -2 gives 6. Ranks 0 to 100 are shown as numbers,
    // 101 as outside the hundred and -1 as no rank, which also empties the reward state.
    const Case cases[] = {
        {R"({"top_num":1000,"use_retry_num":1,"is_get":0,"rank":0})", "[]", "第0名", "3次", "查看奖励", "1",
         0},
        {R"({"top_num":1010,"use_retry_num":4,"is_get":0,"rank":100})",
         R"([{"uid":5,"name":"Cy","top_num":1009,"top_time":1}])", "第100名", "0次", "查看奖励", "11", 1},
        {R"({"top_num":1011,"use_retry_num":9,"is_get":1,"rank":101})", "[]", "百名之外", "0次", "可领取奖励",
         "12", 0},
        {R"({"top_num":1001,"use_retry_num":-2,"is_get":0,"rank":-1})", "[]", "暂无排名", "6次", "", "2", 0},
    };
    // All cases go through the same panel, so each record must also undo the one before: the
    // fighter shown in the second case has to be hidden again in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        record(c.record, c.latest);
        KvInvadePanel* p = panel();
        EXPECT_EQ(p->getRankLabel()->runAt(1)->getString(), c.rank);
        EXPECT_EQ(p->getAttempts()->runAt(1)->getString(), c.attempts);
        EXPECT_EQ(p->getRewardState()->getString(), c.state);
        EXPECT_EQ(p->getWaveLabel()->getString(), c.wave);
        for (int i = 0; i < KvInvadePanel::kLatest; ++i)
            EXPECT_EQ(p->getLatest(i)->isVisible(), i < c.latestShown) << i;
    }
}

TEST_F(KvInvadeSceneTest, AWaveWithoutARowCannotBeFoughtAndThePanelStaysUsable) {
    // Wave 30 is the last with a row. There is no next one, so the label stays at 30 and does not
    // go on to 31, and score and reward fall back to "0" and an empty text.
    record(R"({"top_num":1030,"use_retry_num":0,"is_get":0,"rank":3})", "[]");
    KvInvadePanel* p = panel();
    EXPECT_EQ(StageModelList::instance()->invadeModel().next, nullptr);
    EXPECT_EQ(p->getWaveLabel()->getString(), "30");
    EXPECT_EQ(p->getEnemyScore()->runAt(1)->getString(), "0");
    EXPECT_EQ(p->getRewardText()->runAt(1)->getString(), "");
    p->onButtonClick(p->getFightButton());
    p->onButtonClick(p->getScoutsButton());
    // A request that must not happen cannot be polled for, so a wrong one gets half a second to
    // show up.
    eng::TestKit::advance(0.5f);
    EXPECT_TRUE(sent("barbarians/invade").empty());
    EXPECT_EQ(p->getTip(), nullptr);
    p->onButtonClick(p->getRankButton());
    ASSERT_TRUE(runUntil([] { return openPanel<KvInvadeRank>() != nullptr; }));
}

TEST_F(KvInvadeSceneTest, AWaveIsFoughtReplayedAndTheNewPanelShowsTheNextOne) {
    panel()->onButtonClick(panel()->getFightButton());
    ASSERT_TRUE(runUntil([this] { return invade->getFightLoading() != nullptr; }));
    ASSERT_EQ(sent("barbarians/invade").size(), 1u);
    EXPECT_NE(sent("barbarians/invade")[0].body.find("c_id=700&s_id=1003"), std::string::npos);
    // The panel goes away for the fight and a new one is built afterwards, so this test asks the
    // scene for it each time and keeps no pointer.
    EXPECT_EQ(invade->getPanel(), nullptr);
    EXPECT_FALSE(invade->getHud()->getBackButton()->isVisible());
    // The fight layer is looked up only after the loading screen has gone.
    ASSERT_TRUE(loadingDone(KvInvadeScene::kToFight));
    KvFightLayer* layer = invade->getFightLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMode(), KvInvadeScene::kFightMode);
    layer->onButtonClick(layer->getSkipButton());
    ASSERT_TRUE(layer->getResult()->isVisible());
    // Closing the result removes the fight layer and puts up the way back within the same call; no
    // frame passes before the checks below.
    layer->onButtonClick(layer->getResult()->getCloseButton());
    EXPECT_EQ(invade->getFightLayer(), nullptr);
    ASSERT_NE(KvInvadeScene::s_Loading, nullptr);
    EXPECT_EQ(KvInvadeScene::s_Loading->getTag(), KvInvadeScene::kBackToPanel);
    ASSERT_TRUE(loadingDone(KvInvadeScene::kBackToPanel));
    EXPECT_EQ(KvInvadeScene::s_Loading, nullptr);
    ASSERT_NE(panel(), nullptr);
    // One request came from opening the scene, the second from the new panel. A third would fail
    // the test.
    ASSERT_TRUE(runUntil(
        [this] { return sent("barbarians/getUserInvade").size() == 2 && BattleTestKit::channelIdle(); }));
    eng::TestKit::step(2);
    // Wave 3 was won, so 4 is next, and one of the 4 attempts is used up.
    EXPECT_EQ(panel()->getWaveLabel()->getString(), "4");
    EXPECT_EQ(panel()->getAttempts()->runAt(1)->getString(), "3次");
    EXPECT_TRUE(invade->getHud()->getBackButton()->isVisible());
}

TEST_F(KvInvadeSceneTest, TheRewardPanelShowsBothBracketsBrowsesVipLevelsAndClaimsOnce) {
    KvInvadePanel* p = panel();
    p->onButtonClick(p->getRewardButton()->getButton());
    KvInvadeAward* award = p->getAwardPanel();
    ASSERT_NE(award, nullptr);
    // A second press opens no second panel.
    p->onButtonClick(p->getRewardButton()->getButton());
    EXPECT_EQ(p->getAwardPanel(), award);
    // The record's wave 2 lies in the first bracket; the second row shows the one after it.
    EXPECT_EQ(award->getRow(0)->getRangeLabel()->getString(), "第1-10波");
    EXPECT_EQ(award->getRow(1)->getRangeLabel()->getString(), "第11-20波");
    ASSERT_EQ(award->getBase(0).size(), 2u);
    EXPECT_EQ(award->getBase(0)[0].num, 2000);
    EXPECT_EQ(award->getBase(1).size(), 3u);
    EXPECT_EQ(award->getVipLevel(), 1);
    ASSERT_EQ(award->getVipList(0).size(), 1u);
    EXPECT_EQ(award->getVipList(1).size(), 1u);
    EXPECT_EQ(award->getVipCaption()->getString(), "VIP1额外奖励");
    EXPECT_TRUE(award->getRow(2)->getItems()[0]->isVisible());

    // Level 1 is the lowest, so pressing down changes nothing.
    award->onButtonClick(award->getVipDown());
    EXPECT_EQ(award->getVipLevel(), 1);
    award->onButtonClick(award->getVipUp());
    EXPECT_EQ(award->getVipLevel(), 2);
    // The short item and the word in place of a count are left out.
    EXPECT_EQ(award->getVipList(0).size(), 1u);
    EXPECT_EQ(award->getVipList(1).size(), 2u);
    EXPECT_EQ(award->getVipCaption()->getString(), "VIP2额外奖励");
    // Twenty presses from level 2 must be enough to hit the upper stop; a kMaxVip above 22 would
    // need more.
    for (int i = 0; i < 20; ++i)
        award->onButtonClick(award->getVipUp());
    EXPECT_EQ(award->getVipLevel(), KvInvadeAward::kMaxVip);
    EXPECT_TRUE(award->getVipList(0).empty());
    // This item was visible at level 1, so an empty list has to hide what an earlier level showed.
    EXPECT_FALSE(award->getRow(2)->getItems()[0]->isVisible());

    ASSERT_TRUE(award->getClaimButton()->isVisible());
    EXPECT_FALSE(award->getStateLabel()->isVisible());
    // A known start makes the gain readable: 5 + 50 = 55.
    UserData::instance()->setPrestige(5);
    p->onButtonClick(award->getClaimButton());
    // A successful claim closes the reward panel, so the old award pointer must not be used after
    // this; it is fetched again below.
    ASSERT_TRUE(runUntil([p] { return p->getAwardPanel() == nullptr; }));
    EXPECT_EQ(sent("barbarians/doGetInvadeRank").size(), 1u);
    EXPECT_EQ(UserData::instance()->getPrestige(), 55);
    EXPECT_EQ(StageModelList::instance()->invadeModel().is_get, 0);
    EXPECT_EQ(p->getRewardState()->getString(), "查看奖励");
    // Opened again, the claim is gone and the day's state shows.
    p->onButtonClick(p->getRewardButton()->getButton());
    award = p->getAwardPanel();
    ASSERT_NE(award, nullptr);
    EXPECT_FALSE(award->getClaimButton()->isVisible());
    EXPECT_TRUE(award->getStateLabel()->isVisible());
    EXPECT_EQ(award->getStateLabel()->getString(), "今日已领取");
    award->onButtonClick(award->getCloseButton());
    EXPECT_EQ(p->getAwardPanel(), nullptr);
}

TEST_F(KvInvadeSceneTest, TheRankingListsItsRowsWithWavesAndTimes) {
    panel()->onButtonClick(panel()->getRankButton());
    ASSERT_TRUE(runUntil([] { return openPanel<KvInvadeRank>() != nullptr; }));
    KvInvadeRank* rank = openPanel<KvInvadeRank>();
    EXPECT_EQ(rank->getRankLabel()->runAt(1)->getString(), "第2名");
    EXPECT_EQ(rank->tableViewRowCount(rank->getTable()), 3);
    // The row is requested directly, with no cell to reuse.
    auto* row = static_cast<KvInvadeRank::ScrollItem*>(rank->tableViewGetRow(rank->getTable(), nullptr, 0));
    ASSERT_NE(row, nullptr);
    const InvadeRank& first = StageModelList::instance()->rankList()[0];
    EXPECT_EQ(row->getPlace()->getString(), "1");
    EXPECT_EQ(row->getName()->getString(), first.name);
    EXPECT_EQ(row->getWave()->getString(), "5");
    const UserData* user = UserData::instance();
    // top_time is in server time and is moved to the local clock by the difference at login. With
    // 5000 local and 4900 on the server, a top_time of 4800 becomes 4900.
    EXPECT_EQ(row->getTime()->getString(),
              KvDataHelper::secToFriendTimeString(first.top_time + user->getLocalTimeAtLogin() -
                                                  user->getServerTimeAtLogin()));
    EXPECT_TRUE(rank->getMoreArrow()->isVisible());
    // Called for its side effect: building the last row hides the arrow that announces more rows.
    rank->tableViewGetRow(rank->getTable(), nullptr, 2);
    EXPECT_FALSE(rank->getMoreArrow()->isVisible());
    // With three rows, index 3 is past the end and gives null.
    EXPECT_EQ(rank->tableViewGetRow(rank->getTable(), nullptr, 3), nullptr);
}

TEST_F(KvInvadeSceneTest, AnEmptyRankingShowsNoRows) {
    // Set before the press, since the press sends the request.
    world.game().reply("barbarians/invadeRank",
                       devserver::GameReply::json(R"({"state":"1","barbarians|invaderank":{"list":[]}})"));
    panel()->onButtonClick(panel()->getRankButton());
    ASSERT_TRUE(runUntil([] { return openPanel<KvInvadeRank>() != nullptr; }));
    KvInvadeRank* rank = openPanel<KvInvadeRank>();
    EXPECT_EQ(rank->tableViewRowCount(rank->getTable()), 0);
    EXPECT_EQ(rank->tableViewGetRow(rank->getTable(), nullptr, 0), nullptr);
}

TEST_F(KvInvadeSceneTest, ReleasingTheSceneClearsTheSingletonAndWhatCouldReachIt) {
    StageModelList* stages = StageModelList::instance();
    // The panel asked last: a late reply would reach it.
    ASSERT_EQ(stages->listener, panel());
    KvInvadeScene::releasescene();
    EXPECT_EQ(KvInvadeScene::current(), nullptr);
    // The model outlives the panel and would otherwise call a dead listener.
    EXPECT_EQ(stages->listener, nullptr);

    // Released on the way into a battle: the loading screen and the report forget it.
    open();
    panel()->onButtonClick(panel()->getFightButton());
    ASSERT_TRUE(runUntil([this] { return invade->getFightLoading() != nullptr; }));
    KvLoading* loading = invade->getFightLoading();
    // Held so that its delegate can still be read after the scene has let go of it; the release
    // below matches this.
    loading->retain();
    // Set by hand, so that there is a delegate for releasescene to clear.
    KvReportInfo::s_ReportInfo.setDelegate(invade);
    KvInvadeScene::releasescene();
    invade = nullptr;
    EXPECT_EQ(KvInvadeScene::current(), nullptr);
    EXPECT_EQ(loading->getDelegate(), nullptr);
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
    loading->release();
    // Makes the fixture's own scene the running one again in place of the released one, before
    // TearDown.
    eng::TestKit::runScene(scene);
}
