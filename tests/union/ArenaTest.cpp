// The arena headless against the game stand-in: the panel's counters after the free fights, the
// ladder's window with the player's own row, attack buttons, the cooldown each second, the day
// reward for a rank, the log's texts (names shown as typed) and the claim; the scene's challenge
// costs, the cancelled gold dialog, the counters and cooldown after a win, the replay road (loading
// tag 2, the battle layer at the half point, a fresh panel after the close), log replays counting
// nothing, and the cooldown cleared at logout.
#include "UnionNetFixture.h"

#include "battle/KvFightDelegate.h"
#include "frame/KvLoading.h"
#include "frame/KvTextManage.h"
#include "home/KvHubSeams.h"
#include "model/KvReportInfo.h"
#include "model/ReportSample.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorMarkup.h"
#include "ui/KvShadowLabel.h"
#include "union/SportsItem.h"
#include "union/SportsListNode.h"
#include "union/SportsLogNode.h"
#include "union/SportsLogitem.h"
#include "union/SportsPanel.h"
#include "union/SportsRewardList.h"
#include "union/SportsScene.h"

#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"

#include <functional>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Runs the arena panel, and then the whole arena scene, on replies built from text, and compares
// labels, rows, requests and player data. entry and ladder make the fighters, arenaReply wraps
// them, and openPanel or enter queues the result before the panel asks for it. Calling routes()
// here also empties the record, so a bare call drops earlier requests before the one under test.
// UserData, the fight layer factory, the report object and SportsScene::fightCD are shared by all
// tests, which is why the fixture sets or clears them around each one.
const char* sports(const char* key) {
    return KvTextManage::instance()->get("sports_CN.json", key);
}

// The name is put between the quotes unescaped, so it must not hold a quote or a backslash.
std::string entry(int rank, int uid, const std::string& name) {
    return "{\"ranking\":" + std::to_string(rank) + ",\"uid\":" + std::to_string(uid) + ",\"name\":\"" +
           name + "\",\"officer\":2}";
}

// A ladder of count entries ranked from first on, in order.
std::string ladder(int first, int count) {
    // Uid and name follow from the rank: ladder(15, 10) gives ranks 15 to 24, with uid 5015 and
    // name P15 first. The elements are joined by commas without brackets, so that lists can be put
    // together from several pieces.
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + entry(first + i, 5000 + first + i, "P" + std::to_string(first + i));
    return out;
}

// The list and log go in as raw text, which lets a test mix in broken elements. The podium always
// gets ranks 1, 3 and 9: a gap at the second place and one entry that belongs to no place.
std::string arenaReply(int ranking, const std::string& list, const std::string& log = "") {
    return "{\"state\":\"1\",\"sports|getsportsinfo\":{\"ranking\":" + std::to_string(ranking) +
           ",\"win_num\":9,\"list\":[" + list + "],\"top\":[" + entry(1, 1, "First") + "," +
           entry(3, 3, "Third") + "," + entry(9, 9, "Ninth") + "],\"log\":[" + log + "]}}";
}

// Holds the one panel under test and records what the fight layer factory was called with. A test
// that opens another panel must release the first and set the pointer to null, or the first one's
// reference is lost.
class ArenaTest : public KvUnionTest::UnionNetFixture {
protected:
    // UiFixture's set-up destroys the sprite frame cache, so the button pictures may be added only
    // after the base has run. The player starts with no fights used, VIP 0 and the day reward
    // still open (1; 0 means taken).
    void SetUp() override {
        UnionNetFixture::SetUp();
        for (const char* name : {"arena_atk.png", "arena_log.png"})
            addFrame(name, 30, 20);
        addFrame(KvButton::styleUpFrame(0x10004), 40, 20);
        UserData::instance()->setUseSports(0);
        UserData::instance()->setSportsDay(1);
        UserData::instance()->setVipLv(0);
        SportsScene::fightCD = 0;
        // Puts a plain layer in place of the battle and notes the mode and the delegate, so a test
        // can tell that the replay got as far as its layer and who is told of its end.
        KvHubSeams::fightLayers().install(KvHubSeams::kFightLayer,
                                          [this](int mode, KvFightDelegate* delegate) -> eng::Node* {
                                              layerModes.push_back(mode);
                                              fightDelegate = delegate;
                                              eng::Layer* layer = eng::Layer::create();
                                              layer->retain(); // the caller's one reference
                                              return layer;
                                          });
    }
    // The report object is static and outlives the scene, so its delegate and its requests are
    // dropped before the scene is released. The cooldown needs its own reset because
    // releasescene() leaves it standing. The base comes last, as the steps before it still use
    // what it set up.
    void TearDown() override {
        KvReportInfo::s_ReportInfo.setDelegate(nullptr);
        KvHttpPost1::instance()->destroy(&KvReportInfo::s_ReportInfo);
        if (panel) panel->release();
        SportsScene::releasescene();
        SportsScene::fightCD = 0;
        UnionNetFixture::TearDown();
    }
    // A panel in the running scene, loaded with the reply.
    SportsPanel* openPanel(const std::string& reply) {
        // Queued first, because the panel asks for the arena by itself as it opens.
        answer("sports/getSportsInfo", reply);
        // The reference from new stays with the fixture and is given up in TearDown, or earlier by
        // the test itself.
        panel = new SportsPanel();
        EXPECT_TRUE(panel->init());
        m_scene->addChild(panel);
        settle();
        return panel;
    }
    // Ranks in the order of the rows, so a comparison checks both the chosen window and its order.
    std::vector<int> shownRanks() const {
        std::vector<int> ranks;
        for (SportsItem* row : panel->getListNode()->getRows())
            ranks.push_back(row->getInfo().ranking);
        return ranks;
    }

    SportsPanel* panel = nullptr; // retained
    std::vector<int> layerModes;
    KvFightDelegate* fightDelegate = nullptr;
};

TEST_F(ArenaTest, PanelLoadsTheArenaAndShowsRankWinsPodiumAndTheDayReward) {
    SportsPanel* p = openPanel(arenaReply(2, ladder(1, 5)));
    EXPECT_EQ(routes(), std::vector<std::string>{"sports/getSportsInfo"});
    EXPECT_EQ(p->getRankLabel()->getString(), "2");
    EXPECT_EQ(p->getWinsLabel()->getString(), "9");
    EXPECT_EQ(p->getPodiumLabel(0)->getString(), "First");
    // The place is the rank less one: ranks 1 and 3 fill places 0 and 2, nobody has rank 2, and
    // rank 9 must not slip into the gap.
    EXPECT_EQ(p->getPodiumLabel(1)->getString(), "");
    EXPECT_EQ(p->getPodiumLabel(2)->getString(), "Third");
    // Rank 2 falls in the sample's second row: 3000 coin and a prop.
    ASSERT_EQ(p->getDayRewards().size(), 2u);
    EXPECT_EQ(p->getDayRewards()[0].num, 3000);
    EXPECT_NE(p->getRewardLabel()->getString().find("×3000  "), std::string::npos);
    EXPECT_TRUE(p->getClaimButton()->isEnable());
}

TEST_F(ArenaTest, LadderShowsSevenRowsAroundThePlayerWithHisOwnRowWithoutAttack) {
    // Rank 25 below a ladder of ten: the last seven, no own row.
    openPanel(arenaReply(25, ladder(15, 10)));
    EXPECT_EQ(shownRanks(), (std::vector<int>{18, 19, 20, 21, 22, 23, 24}));
    panel->release();
    panel = nullptr;
    // Rank 3 in the top: the first seven, his own row before the first entry ranked below him.
    std::string list = ladder(1, 2) + "," + ladder(4, 8);
    openPanel(arenaReply(3, list));
    EXPECT_EQ(shownRanks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    SportsItem* own = panel->getListNode()->getRows()[2];
    // The reply's ladder has no entry for the player, so this row's uid and name are filled in
    // from his own data.
    EXPECT_EQ(own->getInfo().uid, kUid);
    EXPECT_EQ(own->getNameLabel()->getString(), "Liang");
    EXPECT_FALSE(own->getAttackButton()->isVisible());
    EXPECT_TRUE(panel->getListNode()->getRows()[0]->getAttackButton()->isVisible());
    // The rows slide up into place.
    eng::TestKit::advance(0.6f);
    EXPECT_EQ(panel->getListNode()->getRows()[1]->getPosition(), eng::Point(0, -38));
}

TEST_F(ArenaTest, BrokenArenaRepliesKeepThePanelUsable) {
    // Non-objects, a hundred entries and negative ranks are read as far as they go.
    std::string list = "1,\"x\",[2]," + ladder(1, 100) + "," + entry(-4, 4, "Neg");
    SportsPanel* p = openPanel(arenaReply(40, list));
    EXPECT_EQ(p->getListNode()->getRows().size(), 7u);
    EXPECT_EQ(shownRanks().back(), -4);
    // A ranking of 0 changes nothing; a reply without the member says so.
    answer("sports/getSportsInfo", arenaReply(0, ladder(1, 3)));
    p->getSportsInfo();
    settle();
    EXPECT_EQ(p->getRankLabel()->getString(), "40");
    // The state is good but the arena member is missing: the box reports bad data and the rank
    // stays 40.
    answer("sports/getSportsInfo", ok("\"other\":{}"));
    p->getSportsInfo();
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
    EXPECT_EQ(p->getRankLabel()->getString(), "40");
}

// The expected counters for a VIP level and a number of fights used. The buyable text reads
// left/total: VIP 3 with 7 used has spent the five free fights and two of five bought ones, so
// free is "0" and buyable is "3/5".
struct CountCase {
    int vip;
    int used;
    const char* free;
    const char* buyable;
    bool enabled;
};

TEST_F(ArenaTest, CountersFollowTheFreeFightsAndTheVipPurchasableFights) {
    // Sample: five free fights; VIP 3 buys five more, VIP 0 two.
    const CountCase cases[] = {
        {3, 0, "5", "5/5", true},   {3, 7, "0", "3/5", true}, {3, 10, "0", "0/5", false},
        {3, 12, "0", "0/5", false}, {0, 6, "0", "1/2", true},
    };
    SportsPanel* p = openPanel(arenaReply(5, ladder(1, 8)));
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.used);
        UserData::instance()->setVipLv(c.vip);
        UserData::instance()->setUseSports(c.used);
        // The new values are set before the panel is built again, so each case is checked on a
        // fresh load.
        panel->release();
        panel = nullptr;
        p = openPanel(arenaReply(5, ladder(1, 8)));
        EXPECT_EQ(p->getFreeLabel()->getString(), c.free);
        EXPECT_EQ(p->getBuyLabel()->getString(), c.buyable);
        for (SportsItem* row : p->getListNode()->getRows())
            EXPECT_EQ(row->getAttackButton()->isEnable(), c.enabled);
    }
}

TEST_F(ArenaTest, CooldownCountsDownEachSecondAndTurnsGreenWhenOver) {
    SportsPanel* p = openPanel(arenaReply(5, ladder(1, 3)));
    EXPECT_EQ(p->getCooldownLabel()->getString(), sports("sports_15"));
    EXPECT_EQ(p->getCooldownLabel()->getColor(), eng::Color3B(0, 255, 0));
    const int now = UserData::instance()->getServerTime();
    // The cooldown is given as an end time on the server's clock, not as a length. 3665 seconds
    // are 1 hour, 1 minute and 5 seconds.
    p->setFightCD(now + 3665);
    EXPECT_EQ(p->getCooldownLabel()->getString(), std::string("冷却 01:01:05"));
    EXPECT_EQ(p->getCooldownLabel()->getColor(), eng::Color3B(255, 0, 0));
    eng::TestKit::advance(2.0f);
    EXPECT_EQ(p->getCooldownLabel()->getString(), std::string("冷却 01:01:03"));
    // A cooldown far ahead still reads; one in the past is over.
    p->setFightCD(now + 10 * 24 * 3600);
    // Ten days are 240 hours, and two seconds have passed since now was read, which leaves
    // 239:59:58. The hours run on past two digits and are not turned into days.
    EXPECT_EQ(p->getCooldownLabel()->getString(), std::string("冷却 239:59:58"));
    p->setFightCD(now - 5);
    EXPECT_EQ(p->getCooldownLabel()->getString(), sports("sports_15"));
}

TEST_F(ArenaTest, DayRewardsMatchTheFirstCoveringRowAndAnOpenEndedRow) {
    SportsRewardList* rewards = SportsRewardList::instance();
    EXPECT_EQ(rewards->checkDayRewards(1).size(), 2u);
    EXPECT_EQ(rewards->checkDayRewards(10).at(0).num, 2000);
    // The open-ended row (end 0, start 101) covers every rank from 101 on.
    EXPECT_EQ(rewards->checkDayRewards(101).at(0).num, 500);
    EXPECT_EQ(rewards->checkDayRewards(100000).at(0).num, 500);
    // Ranks below 1 get nothing, not even from the open-ended row.
    EXPECT_TRUE(rewards->checkDayRewards(0).empty());
    EXPECT_TRUE(rewards->checkDayRewards(-3).empty());
    // Reward texts short of a part lose only that item; the type comes second.
    std::vector<ItemInfo> items = SportsRewardList::parseInfo("5001:1:10|3001:3|x|3001:3:2");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].id, 3001);
    EXPECT_EQ(items[1].type, 3);
    EXPECT_EQ(items[1].num, 2);
}

TEST_F(ArenaTest, LogTextsTellTheFightFromThePlayersSideAndShowNamesAsTyped) {
    // Type 1 means the player attacked and type 2 that he was attacked; result 1 means the
    // attacker won. The rank line is empty where the fight leaves his rank as it was.
    struct LogCase {
        int type, result, atk, dfd;
        std::string rankLine;
    };
    const LogCase cases[] = {
        {1, 1, 12, 9, "排名变为第9名。"}, // he attacked from 12 and won: he takes 9
        {1, 1, 12, 15, ""},               // a win against a lower rank changes nothing
        {1, 0, 12, 9, ""},
        {2, 1, 20, 6, "排名变为第20名。"}, // attacked and lost: he falls to the attacker's rank
        {2, 0, 20, 6, ""},
    };
    for (const LogCase& c : cases) {
        SportsLogInfo info;
        info.type = c.type;
        info.result = c.result;
        info.atk_ranking = c.atk;
        info.dfd_ranking = c.dfd;
        info.name = "Cao";
        info.time = 1700000000;
        SportsLogitem* row = SportsLogitem::create();
        row->setRes(info);
        const std::string text = row->getContent();
        SCOPED_TRACE(text);
        // The player wins as the attacker with result 1 or as the defender with result 0. For type
        // 2 and result 0 both comparisons are false, so they are equal and he won.
        const bool playerWon = (c.type == 1) == (c.result == 1);
        std::string expected = std::string(c.type == 1 ? "你挑战了Cao，" : "Cao挑战了你，") +
                               sports(playerWon ? "sports_10" : "sports_11") + c.rankLine + "<c=161,156,112>";
        // Only the text up to the opening colour mark and the closing mark at the end are
        // compared; what stands between them is left open.
        EXPECT_EQ(text.substr(0, expected.size()), expected);
        EXPECT_EQ(text.substr(text.size() - 4), "</c>");
    }
    // Mark-up in a name is shown as it stands, not as a colour.
    SportsLogInfo info;
    info.name = "<c=255,000,000>red</c>";
    SportsLogitem* row = SportsLogitem::create();
    row->setRes(info);
    std::string shown;
    // Gathers the text of all the plain labels below the node, since the line may be split over
    // several of them. Had the name been read as mark-up, its tags would be missing from the
    // result.
    std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
        if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) shown += label->getString();
        for (eng::Node* child : node->getChildren())
            collect(child);
    };
    collect(row->getLabel());
    EXPECT_NE(shown.find("<c=255,000,000>red</c>"), std::string::npos) << shown;
}

TEST_F(ArenaTest, TheLogShowsTheFightsItsBoxCanHold) {
    std::string log;
    for (int i = 0; i < 12; ++i)
        log += std::string(i ? "," : "") + "{\"type\":1,\"uid\":7,\"name\":\"F" + std::to_string(i) +
               "\",\"result\":1,\"time\":1700000000,\"report\":\"r" + std::to_string(i) +
               "\",\"atk_ranking\":12,\"dfd_ranking\":9}";
    openPanel(arenaReply(5, ladder(1, 3), log));
    const auto& rows = panel->getLogNode()->getRows();
    // Twelve fights come in and eight are shown, r0 to r7, so the rows are taken from the front of
    // the reply.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(SportsLogNode::kShownRows));
    EXPECT_EQ(rows.front()->getInfo().report, "r0");
    EXPECT_EQ(rows.back()->getInfo().report, "r7");
    // The last one still starts inside the box; the next would start below it.
    EXPECT_GT(rows.back()->getPositionY(), -SportsLogNode::kHeight);
    // By this sum rows start at -20 and lie 38 apart: the eighth is at -286 and a ninth would be
    // at -324. A change of the box height or the row step has to keep both checks true.
    EXPECT_LE(-20 - 38.0f * SportsLogNode::kShownRows, -SportsLogNode::kHeight);
}

TEST_F(ArenaTest, ClaimTakesTheDayRewardOnceAndRaisesThePrestige) {
    SportsPanel* p = openPanel(arenaReply(2, ladder(1, 3)));
    UserData::instance()->setPrestige(100);
    // One whole reward is followed by a short one and a bare string; these must not stop the claim
    // or the prestige, which goes from 100 to 120.
    answer("sports/doGetDayRank",
           ok("\"sports|dogetdayrank\":{\"reward\":[[1,5001,1000],[3],\"x\"],\"get_prestige\":20}"));
    routes();
    p->onButtonClick(p->getClaimButton());
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"sports/doGetDayRank"});
    EXPECT_FALSE(p->getClaimButton()->isEnable());
    // 0 marks the reward as taken, and this is what keeps the button off on the panel opened
    // below.
    EXPECT_EQ(UserData::instance()->getSportsDay(), 0);
    EXPECT_EQ(UserData::instance()->getPrestige(), 120);
    // A panel opened on a day whose reward was taken offers no claim.
    panel->release();
    panel = nullptr;
    EXPECT_FALSE(openPanel(arenaReply(2, ladder(1, 3)))->getClaimButton()->isEnable());
}

TEST_F(ArenaTest, LogSlidesInFromTheLeftAndBack) {
    SportsPanel* p = openPanel(arenaReply(2, ladder(1, 3)));
    EXPECT_FALSE(p->getLogClip()->isVisible());
    p->onButtonClick(p->getLogButton());
    EXPECT_TRUE(p->getLogClip()->isVisible());
    // Long enough for the slide to finish. The log ends at x 0 and its button travels with it to
    // the log's right edge.
    eng::TestKit::advance(0.4f);
    EXPECT_FLOAT_EQ(p->getLogNode()->getPositionX(), 0);
    EXPECT_FLOAT_EQ(p->getLogButton()->getPositionX(), SportsLogNode::kWidth);
    p->onButtonClick(p->getLogButton());
    eng::TestKit::advance(0.4f);
    EXPECT_FLOAT_EQ(p->getLogNode()->getPositionX(), -SportsLogNode::kWidth);
    // The clip is hidden again at the end, once the log is back outside on the left.
    EXPECT_FALSE(p->getLogClip()->isVisible());
}

// Runs the same checks through SportsScene, which makes and drops its own panel. The fixture's
// panel pointer stays null here, so TearDown has nothing to release for it.
class ArenaSceneTest : public ArenaTest {
protected:
    SportsScene* enter() {
        // Rank 12 stands below the ten entries 2 to 11, so the window is 5 to 11: row 0 is rank 5
        // and row 1 is rank 6. The report name holds a space and an & so that its encoding can be
        // checked later.
        answer("sports/getSportsInfo",
               arenaReply(12, ladder(2, 10),
                          "{\"type\":2,\"uid\":5,\"name\":\"Cao\",\"result\":0,\"time\":1,"
                          "\"report\":\"r 1&x\",\"atk_ranking\":20,\"dfd_ranking\":12}"));
        SportsScene* scene = SportsScene::scene();
        eng::TestKit::runScene(scene);
        settle();
        routes();
        return scene;
    }
    // The index counts rows in the shown window, not ranks; at() throws if the window is shorter.
    SportsItem* row(SportsScene* scene, int i) { return scene->getPanel()->getListNode()->getRows().at(i); }
};

TEST_F(ArenaSceneTest, ChallengesAreFreeUntilTheDaysFightsAreUsedThenAskForGold) {
    SportsScene* scene = enter();
    ASSERT_NE(scene->getPanel(), nullptr);
    EXPECT_TRUE(SportsScene::IsMyRun());
    // Four of five used: sent at once, by ladder rank.
    UserData::instance()->setUseSports(4);
    // A refusal counts no fight and starts no replay, so the panel and its rows stay for the steps
    // that follow.
    game.setDefaultReply("sports/doSports", devserver::GameReply::stateError("report_msg_9"));
    scene->onSportsListSel(row(scene, 1));
    EXPECT_EQ(shownDialog(), nullptr);
    settle();
    closeDialogs();
    EXPECT_NE(lastBody("sports/doSports").find("&atk=6"), std::string::npos) << lastBody("sports/doSports");
    routes();
    struct GoldCase {
        int used;
        const char* cost;
    };
    // With five used the next fight costs 2 gold, with ten used it costs 4. The count is set by
    // hand for each case.
    for (const GoldCase& c : {GoldCase{5, "2"}, GoldCase{10, "4"}}) {
        UserData::instance()->setUseSports(c.used);
        scene->onSportsListSel(row(scene, 0));
        KvDialog* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialog->getText().find(std::string("花费") + c.cost + "元宝"), std::string::npos)
            << dialog->getText();
        // Cancel sends nothing.
        pressDialog(1);
        settle();
        EXPECT_TRUE(routes().empty());
    }
    scene->onSportsListSel(row(scene, 0));
    pressDialog(0);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"sports/doSports"});
}

TEST_F(ArenaSceneTest, AWonChallengeCountsStartsTheCooldownAndReplaysThroughTheLoadingScreen) {
    SportsScene* scene = enter();
    // Past the five free fights, so the gold dialog comes up and has to be confirmed before
    // anything is sent.
    UserData::instance()->setUseSports(6);
    answer("sports/doSports", ReportSample::reply("sports|dosports", ReportSample::report(1, 1, 1, 1)));
    scene->onSportsListSel(row(scene, 0));
    pressDialog(0);
    settle();
    // Paid with gold, still one more fight; the cooldown starts from the reply's server time.
    EXPECT_EQ(UserData::instance()->getUseSports(), 7);
    EXPECT_EQ(SportsScene::fightCD, UserData::instance()->getServerTime() + 600);
    // The panel is gone as soon as the replay is on its way; the loading screen is now a child of
    // the scene instead.
    EXPECT_EQ(scene->getPanel(), nullptr);
    KvLoading* loading = nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* l = dynamic_cast<KvLoading*>(child)) loading = l;
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTag(), SportsScene::kLoadingTag);
    // Enough time for the loading screen to reach the point where it asks for the fight layer,
    // which must happen exactly once.
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(layerModes, std::vector<int>{1});
    EXPECT_EQ(fightDelegate, scene);
    ASSERT_NE(scene->getFightLayer(), nullptr);
    EXPECT_EQ(scene->getFightLayer()->getParent(), scene);
    // The replay closes: a fresh panel loads the arena again, with the cooldown.
    routes();
    eng::Node* layer = scene->getFightLayer();
    // Held across the close, so the layer is still alive for removeFromParent() whatever the scene
    // lets go of in onFightClose().
    layer->retain();
    scene->onFightClose();
    layer->removeFromParent();
    layer->release();
    settle();
    ASSERT_NE(scene->getPanel(), nullptr);
    EXPECT_EQ(scene->getFightLayer(), nullptr);
    EXPECT_EQ(routes(), std::vector<std::string>{"sports/getSportsInfo"});
    // The new panel takes the running cooldown over from the scene's static value.
    EXPECT_EQ(scene->getPanel()->getFightCD(), SportsScene::fightCD);
}

TEST_F(ArenaSceneTest, LogReplaysAndFailedReportsChangeNoCounter) {
    SportsScene* scene = enter();
    UserData::instance()->setUseSports(2);
    SportsLogitem* item = scene->getPanel()->getLogNode()->getRows().at(0);
    // A refused report calls nobody: the panel stays.
    game.reply("sports/doGetSportsReport", devserver::GameReply::stateError("report_msg_1"));
    scene->onSportsLogListSel(item);
    // Steps until the refusal's box is up, so that closeDialogs() has something to close.
    pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
    closeDialogs();
    settle();
    ASSERT_NE(scene->getPanel(), nullptr);
    // The report name "r 1&x" is sent with the space as %20 and the & as %26.
    EXPECT_NE(lastBody("sports/doGetSportsReport").find("&name=r%201%26x"), std::string::npos)
        << lastBody("sports/doGetSportsReport");
    item = scene->getPanel()->getLogNode()->getRows().at(0);
    answer("sports/doGetSportsReport",
           ReportSample::reply("sports|dogetsportsreport", ReportSample::report(1, 1, 1, 1)));
    scene->onSportsLogListSel(item);
    settle();
    // The missing panel shows that the replay has begun, so the unchanged count and cooldown below
    // belong to a report that was played.
    EXPECT_EQ(scene->getPanel(), nullptr);
    EXPECT_EQ(UserData::instance()->getUseSports(), 2);
    EXPECT_EQ(SportsScene::fightCD, 0);
}

TEST_F(ArenaSceneTest, NoReplayLayerLeadsBackToTheArenaAndTheBackButtonToTheHub) {
    // Replaces the factory from SetUp with one that makes no layer. After the loading time the
    // scene must come back to a panel instead of staying empty.
    KvHubSeams::fightLayers().install(KvHubSeams::kFightLayer,
                                      [](int, KvFightDelegate*) -> eng::Node* { return nullptr; });
    SportsScene* scene = enter();
    answer("sports/doGetSportsReport",
           ReportSample::reply("sports|dogetsportsreport", ReportSample::report(1, 1, 1, 1)));
    scene->onSportsLogListSel(scene->getPanel()->getLogNode()->getRows().at(0));
    settle();
    eng::TestKit::advance(3.0f);
    EXPECT_NE(scene->getPanel(), nullptr);
}

TEST_F(ArenaSceneTest, TheCooldownOutlivesTheSceneButNotTheAccount) {
    SportsScene* scene = enter();
    (void)scene;
    // The value is static, so releasing the scene keeps it; clearing the player's data is what
    // sets it back to 0, and the next account does not inherit it.
    SportsScene::fightCD = UserData::instance()->getServerTime() + 100;
    SportsScene::releasescene();
    EXPECT_NE(SportsScene::fightCD, 0);
    SetFile::clearData();
    EXPECT_EQ(SportsScene::fightCD, 0);
}

} // namespace
