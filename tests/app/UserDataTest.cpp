// The player state hub: observers by mask and in registration order, the summary reply (absent or
// malformed members keep their values), the contest stage keys and their announcements, the
// regeneration and the daily resets on the test clock, the sheet lookups and the logout reset.
#include "model/UserData.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "frame/KvJsonParser.h"
#include "frame/net/PostInfo.h"
#include "home/KvMarquee.h"
#include "home/Marquee.h"
#include "model/StageModelList.h"
#include "model/TacticalListModel.h"
#include "model/UserDataDelegate.h"
#include "world/WorldScene.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include "model/ModelTestEnv.h"

#include <functional>
#include <string>
#include <vector>

using Korvane::KvJsonParser;
using Korvane::KvMarquee;
using Korvane::UserData;
using Korvane::UserDataDelegate;

namespace {

// Appends its name to a log that the test owns and that several recorders can share, which turns
// the log into the order of the calls. The optional onCall runs after the entry is made and lets a
// test change the registrations in the middle of a notice.
struct Recorder : UserDataDelegate {
    Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void onUserDataSel() override {
        log->push_back(name);
        if (onCall) onCall();
    }
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onCall;
};

// Records which bit reached it, through the value that changed.
struct BitRecorder : UserDataDelegate {
    // The callback gets no argument, so the bit is worked out by comparing each value with the one
    // seen at the previous call. All start at 0: a test whose player already has other values must
    // set the last fields first, or the first notice reports them as changes. Changes found in one
    // call are pushed in the order of the note() lines.
    std::vector<int>* bits = nullptr;
    int lastVip = 0, lastBoom = 0, lastAction = 0, lastReceive = 0, lastOffer = 0, lastPrestige = 0;
    void onUserDataSel() override {
        UserData* u = UserData::instance();
        auto note = [this](int& last, int now, int bit) {
            if (last != now) bits->push_back(bit);
            last = now;
        };
        note(lastVip, u->getVipLv(), 16);
        note(lastBoom, u->getBoom(), 64);
        note(lastAction, u->getAction(), 4);
        note(lastReceive, u->getReceiveActionTime(), 128);
        note(lastOffer, u->getOffer(), 2);
        note(lastPrestige, u->getPrestige(), 8);
    }
};

// Gives each test the shared player state with its session data cleared and a clock that moves
// only when told. The helpers feed it replies in the server's format and set the distance between
// server time and local time.
class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        // The test clock is installed before the models are reset, so that any time they read
        // during the reset is already test time.
        eng::Clock::installTestClock(1000.0, ModelTestEnv::kMonday10h);
        user = UserData::instance();
        // Another suite of this program may have made the models before the database was reachable.
        user->reloadSheets();
        Korvane::StageModelList::instance()->reset();
        user->clearData();
        KvMarquee::instance()->clearData();
    }
    void TearDown() override {
        // destroy() takes entries out of the hub's list, so the loop walks a copy. The observers
        // are locals of the test body and no longer exist here, so their registrations go before
        // clearData() touches the hub.
        for (const auto& d : std::vector<Korvane::UserDelegateInfo>(user->getDelegates()))
            user->destroy(d.delegate);
        user->clearData();
        eng::AutoreleasePool::instance().drain();
        // The real clock comes back last, after everything that might still read the time.
        eng::Clock::uninstallTestClock();
    }
    void reply(const char* text) { user->updateInterface(KvJsonParser::readJsonObject(text)); }
    // Wraps the bare stage object in the reply that updateBestUser() expects. With {"one":2} the
    // result is a member with type 1 and that object as its status.
    void userStatus(const char* status) {
        std::string text =
            std::string(R"({"best_user|getbestuserstatus":{"type":1,"status":)") + status + "}}";
        user->updateBestUser(KvJsonParser::readJsonObject(text.c_str()));
    }
    // Puts the server clock at the given server time.
    void serverClockAt(long long serverTime) { user->setServerTimeAtLogin(static_cast<int>(serverTime)); }

    UserData* user = nullptr;
};

} // namespace

TEST_F(UserDataTest, NoticesReachMatchingMasksInRegistrationOrder) {
    std::vector<std::string> log;
    Recorder a(&log, "a4"), b(&log, "b62"), c(&log, "c64"), d(&log, "d4");
    user->setDataDelegate(&a, 4);
    user->setDataDelegate(&b, 62);
    user->setDataDelegate(&c, 64);
    user->setDataDelegate(&d, 4);
    // An action change carries bit 4. The mask 62 is 2 + 4 + 8 + 16 + 32 and contains it, while 64
    // does not, so "c64" is left out and the other three follow in the order they registered.
    user->setAction(10);
    EXPECT_EQ(log, (std::vector<std::string>{"a4", "b62", "d4"}));
    log.clear();
    // Boom carries bit 64, which is the one bit here that the mask 62 lacks.
    user->setBoom(3);
    EXPECT_EQ(log, (std::vector<std::string>{"c64"}));
    log.clear();
    // Neither the level nor the action time sends a notice that these masks would catch.
    user->setLv(9);
    user->setActionTime(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(UserDataTest, DestroyRemovesEveryRegistrationAlsoDuringANotice) {
    std::vector<std::string> log;
    Recorder twice(&log, "twice"), closer(&log, "closer"), later(&log, "later");
    user->setDataDelegate(&twice, 4);
    // Registering the same observer again adds a second entry with its own mask. The single
    // destroy() below has to remove both.
    user->setDataDelegate(&twice, 8);
    user->setDataDelegate(&closer, 4);
    user->setDataDelegate(&later, 4);
    user->destroy(&twice);
    // A panel that closes while it is told removes itself and the next one in the list.
    closer.onCall = [&] {
        user->destroy(&closer);
        user->destroy(&later);
    };
    // "closer" logs itself and then removes itself and "later". The hub must neither call "later"
    // afterwards nor lose its place in the changed list.
    user->setAction(1);
    // Prestige carries bit 8, so this would still reach "twice" if destroy() had removed just its
    // first entry.
    user->setPrestige(1);
    EXPECT_EQ(log, (std::vector<std::string>{"closer"}));
    // Only this test's observers are looked for: a hub another test left alive keeps its own.
    for (const Korvane::UserDelegateInfo& d : user->getDelegates()) {
        EXPECT_NE(d.delegate, &twice);
        EXPECT_NE(d.delegate, &closer);
        EXPECT_NE(d.delegate, &later);
    }
}

TEST_F(UserDataTest, SummaryReplyFillsValuesAndNotifiesInReplyOrder) {
    std::vector<int> bits;
    BitRecorder rec;
    rec.bits = &bits;
    // The mask holds the sixteen lowest bits, so it catches every bit that BitRecorder can report.
    user->setDataDelegate(&rec, 0xffff);
    // The offset must be set before the reply arrives, because the action time in the reply is
    // converted with it.
    serverClockAt(ModelTestEnv::kMonday10h + 100);
    reply(
        R"({"main|getinterface":{"name":"Zhao","union_id":"12","country":2,"vip_money":150,"vip_lv":2,)"
        R"("lv":5,"civy":300,"boom":77,"action":150,"action_time":1772445000,"receive_a_time":99,)"
        R"("last_stage":1003,"officer":3,"wage":1,"gold_train":2,"coin_train":4,"online_gift_bag_status":1,)"
        R"("gift_bag_id":2,"gift_bag_timer":300,"sports_day":1,"sports_week":3,"use_sports":4,)"
        R"("prestige":520,"skill_point":6,"sign_day":9}})");
    // The bits stand for vip_lv, boom, action, receive_a_time, officer and prestige, in the order
    // these members have in the reply. The officer member is stored as the offer value, which is
    // why bit 2 appears.
    EXPECT_EQ(bits, (std::vector<int>{16, 64, 4, 128, 2, 8}));
    // The reply sends this id as text, and a string of digits is accepted as a number.
    EXPECT_EQ(user->getUnionId(), 12);
    EXPECT_EQ(user->getCountry(), 2);
    EXPECT_EQ(user->getVipMoney(), 150);
    EXPECT_EQ(user->getLv(), 5);
    EXPECT_EQ(user->getCivy(), 300);
    EXPECT_EQ(user->getAction(), 150);
    // The stored time is the next regeneration on the local clock. The server's 1772445000 loses
    // the 100 seconds of offset and gains the 1800 second interval, which gives 1772446700.
    EXPECT_EQ(user->getActionTime(), 1772445000 - 100 + 1800);
    EXPECT_EQ(user->getLastStage(), 1003);
    EXPECT_TRUE(user->getWage());
    EXPECT_EQ(user->getCoinTrain(), 4);
    EXPECT_EQ(user->getGiftBagTimer(), 300);
    EXPECT_EQ(user->getUseSports(), 4);
    EXPECT_EQ(user->getPrestige(), 520);
    EXPECT_EQ(user->getSkillPoint(), 6);
    EXPECT_EQ(user->getSignDay(), 9);
}

TEST_F(UserDataTest, SummaryMembersThatAreAbsentOrNotNumbersKeepTheirValues) {
    reply(R"({"main|getinterface":{"lv":5,"action":120,"prestige":30,"skill_point":2}})");
    user->setName("Qian");
    std::vector<int> bits;
    BitRecorder rec;
    rec.bits = &bits;
    // The recorder starts from the values of the first reply. Otherwise any notice would report
    // 120 and 30 as changes, even if the second reply had altered nothing.
    rec.lastAction = 120;
    rec.lastPrestige = 30;
    user->setDataDelegate(&rec, 0xffff);
    // "abc" and the empty string are not numbers and leave the level and action as they were. The
    // long string is a number too large for the field, so it is stored as 2147483647, the largest
    // 32-bit int.
    reply(R"({"main|getinterface":{"lv":"abc","action":"","skill_point":"99999999999999"}})");
    EXPECT_EQ(user->getName(), "Qian");
    EXPECT_EQ(user->getLv(), 5);
    EXPECT_EQ(user->getAction(), 120);
    EXPECT_EQ(user->getPrestige(), 30);
    EXPECT_EQ(user->getSkillPoint(), 2147483647);
    EXPECT_TRUE(bits.empty());
    // A reply without the member, or a failed request, changes nothing.
    reply(R"({"state":1})");
    Korvane::PostInfo* failed = Korvane::PostInfo::create();
    failed->cmdId = 2;
    // The body would be valid, but the status is checked first, so the level stays 5. The second
    // request has the same command id and form of reply, and its success status is what lets 8
    // through.
    failed->status = Korvane::PostInfo::ServerError;
    failed->reply = R"({"main|getinterface":{"lv":8}})";
    user->onHttpPostBack(failed);
    EXPECT_EQ(user->getLv(), 5);
    Korvane::PostInfo* ok = Korvane::PostInfo::create();
    ok->cmdId = 2;
    ok->status = Korvane::PostInfo::Success;
    ok->reply = R"({"state":1,"main|getinterface":{"lv":8}})";
    user->onHttpPostBack(ok);
    EXPECT_EQ(user->getLv(), 8);
}

TEST_F(UserDataTest, ContestStatusDerivationTable) {
    struct Case {
        const char* status;
        const char* key;
    };
    // A stage that is 0 or absent has not begun. A count below the full one means it is running,
    // and a full count means it has ended: eight at 3 gives "eight", four at 4 gives "four_end".
    // Later stages replace earlier ones, and a final with 2 gives "reward". A running knockout
    // wins over all of them, as the third row shows.
    const Case cases[] = {
        {R"({"knockout":2,"sixteen":0,"eight":0,"four":0,"two":0,"one":0})", "knockout_end"},
        {R"({"knockout":0,"sixteen":16,"eight":3,"four":0,"two":0,"one":0})", "eight"},
        {R"({"knockout":1,"one":2})", "knockout"},
        {R"({"one":2})", "reward"},
        {R"({"sixteen":16,"eight":8,"four":4})", "four_end"},
        {R"({"two":1,"one":1})", "one"},
        {R"({"two":2,"one":2})", "reward"},
        {R"({})", "none"},
    };
    for (const Case& c : cases) {
        userStatus(c.status);
        // The status text is added to the failure message, since the expected key alone would not
        // identify the row: "reward" appears twice.
        EXPECT_EQ(user->bestUserStatus(), c.key) << c.status;
    }
    EXPECT_EQ(user->getBestUserTypeFlag(), 1);
    user->updateBestUnion(KvJsonParser::readJsonObject(
        R"({"Best_Union|getBestUnionStatus":{"type":0,"status":{"sixteen":4}}})"));
    EXPECT_EQ(user->bestUnionStatus(), "sixteen");
    EXPECT_EQ(user->getBestUnionTypeFlag(), 0);
    // The "none" left by the last table row is still there, so the union reply does not touch the
    // player contest.
    EXPECT_EQ(user->bestUserStatus(), "none");
}

TEST_F(UserDataTest, AStageIsNotifiedAndAnnouncedOnceAcrossRefreshes) {
    std::vector<std::string> log;
    Recorder rec(&log, "user");
    // Bit 512 marks a change of the player contest's stage.
    user->setDataDelegate(&rec, 512);
    KvMarquee* banner = KvMarquee::instance();
    // The banner is shown over the running scene.
    eng::Director::instance()->runWithScene(eng::Scene::create());

    userStatus(R"({"knockout":1})");
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(banner->queueLength(), 1u);
    EXPECT_TRUE(banner->isVisible());
    // Setting the stage that is already current sends no second notice.
    user->setBestUserStatus("knockout");
    EXPECT_EQ(log.size(), 1u);

    // A refresh that finds the same stage again, even after a silent "none", tells nobody.
    userStatus(R"({})");
    EXPECT_EQ(user->bestUserStatus(), "none");
    EXPECT_EQ(log.size(), 1u);
    // The stage did change from "none" back to "knockout", so comparing with the current stage
    // would notify again. The hub has to remember the last stage it told about.
    userStatus(R"({"knockout":1})");
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(banner->queueLength(), 1u);

    // Stages without a notice text are never announced.
    userStatus(R"({"sixteen":16})");
    // This stage is new, so the observer is told and the log grows to 2. It has no text, so the
    // banner queue stays at 1.
    EXPECT_EQ(user->bestUserStatus(), "sixteen_end");
    EXPECT_EQ(banner->queueLength(), 1u);
    EXPECT_EQ(log.size(), 2u);
    // Running stages replacing one another within one reply notify once, with the last.
    userStatus(R"({"sixteen":3,"eight":2,"four":1})");
    EXPECT_EQ(user->bestUserStatus(), "four");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(UserDataTest, JoinWindowSetsJoinWithoutARequest) {
    // The sample window of the player contest runs from Thursday 00:00 to Saturday 00:00.
    serverClockAt(ModelTestEnv::kMonday10h + 3 * 86400);
    std::vector<std::string> log;
    Recorder rec(&log, "user");
    user->setDataDelegate(&rec, 512);
    // No reply is fed in. The stage follows from the server time alone, and it takes the same path
    // to the observer and the banner as a stage from a reply.
    user->updateBestUserStatus();
    EXPECT_EQ(user->bestUserStatus(), "join");
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(user->getLastUserNotice(), "join");
    ASSERT_NE(KvMarquee::instance()->front(), nullptr);
    EXPECT_EQ(KvMarquee::instance()->front()->text, "个人争霸赛开始报名！");
    EXPECT_EQ(KvMarquee::instance()->front()->passes, 3);
}

TEST_F(UserDataTest, RegenerationAddsFiveUpTo204OnTheLocalClock) {
    // The server is 500 seconds ahead. The action time set below is the server's present moment,
    // so after conversion the next regeneration is due 1800 seconds from the local present.
    serverClockAt(ModelTestEnv::kMonday10h + 500);
    user->setAction(199);
    user->setActionTime(static_cast<int>(ModelTestEnv::kMonday10h + 500));
    const int first = user->getActionTime();
    EXPECT_EQ(first, ModelTestEnv::kMonday10h + 1800);

    // One second before the due time nothing may be added. The next second brings it exactly to
    // the due time, which already counts.
    eng::Clock::advance(1799);
    user->checkActionRegeneration();
    EXPECT_EQ(user->getAction(), 199);
    eng::Clock::advance(1);
    user->checkActionRegeneration();
    // The limit of 200 decides whether points are added, not how many. At 199 the full five are
    // added and the result may pass the limit.
    EXPECT_EQ(user->getAction(), 204);
    EXPECT_EQ(user->getActionTime(), first + 1800);

    eng::Clock::advance(1800);
    user->checkActionRegeneration();
    EXPECT_EQ(user->getAction(), 204);
    // The due time moves on by another interval even when nothing is added.
    EXPECT_EQ(user->getActionTime(), first + 3600);

    // Exactly 200 is no longer below the limit, so this due time adds nothing.
    user->setAction(200);
    eng::Clock::advance(1800);
    user->checkActionRegeneration();
    EXPECT_EQ(user->getAction(), 200);
}

TEST_F(UserDataTest, DailyResetsRunAtMidnightAndAt22OnTheServerClock) {
    // Fourteen hours after 10:00 is the next midnight. The local clock stays at 10:00 while the
    // server is put 30 seconds before midnight, so a check that used local time would miss the day
    // change.
    const long long midnight = ModelTestEnv::kMonday10h + 14 * 3600;
    serverClockAt(midnight - 30);
    // Each value is set away from its reset state, including the wage flag, which the reset turns
    // to true.
    user->setGoldTrain(3);
    user->setCoinTrain(2);
    user->setGetNum(5);
    user->setWage(false);
    user->setUseSports(3);
    Korvane::TacticalListModel::instance()->setLoaded(true);
    Korvane::TacticalListModel::instance()->setGoldNum(4);

    user->checkDailyResets();
    EXPECT_EQ(user->getGoldTrain(), 3);
    EXPECT_FALSE(Korvane::WorldScene::isValid());

    eng::Clock::advance(30);
    user->checkDailyResets();
    EXPECT_EQ(user->getGoldTrain(), 0);
    EXPECT_EQ(user->getCoinTrain(), 0);
    EXPECT_EQ(user->getGetNum(), 0);
    EXPECT_TRUE(user->getWage());
    EXPECT_EQ(Korvane::TacticalListModel::instance()->getGoldNum(), 0);
    // Without a world map there is nothing to reload, and none is built for it.
    EXPECT_EQ(Korvane::WorldScene::current(), nullptr);
    EXPECT_FALSE(Korvane::WorldScene::isValid());
    // The sports count belongs to the 22:00 reset, so midnight leaves it at 3.
    EXPECT_EQ(user->getUseSports(), 3);

    // From midnight this leads to 21:59, where the count must still stand. The 60 seconds after it
    // reach 22:00 exactly.
    eng::Clock::advance(22 * 3600 - 60);
    user->checkDailyResets();
    EXPECT_EQ(user->getUseSports(), 3);
    eng::Clock::advance(60);
    user->checkDailyResets();
    EXPECT_EQ(user->getUseSports(), 0);
    EXPECT_EQ(user->getSportsDay(), 1);
    EXPECT_FALSE(Korvane::WorldScene::isValid());
}

TEST_F(UserDataTest, SheetLookups) {
    user->setVipLv(2);
    // An argument of -1 stands for the player's own VIP level, set to 2 above. A level without a
    // row, such as 99, gives an empty record with level 0.
    EXPECT_EQ(user->getVIPInfo(-1).lv, 2);
    EXPECT_EQ(user->getVIPInfo(-1).need_money, 100);
    EXPECT_EQ(user->getVIPInfo(99).lv, 0);
    EXPECT_EQ(user->getVIPInfo(99).name, "");
    // For either argument -1 means that it is not compared. When both are given, one row must
    // match both, and row 3 does not have level 2.
    EXPECT_EQ(user->getVillageLvInfo(3, -1).id, 3);
    EXPECT_EQ(user->getVillageLvInfo(3, 2).id, 0);
    EXPECT_EQ(user->getVillageLvInfo(-1, 2).lv, 2);
    // Rows with train_pos >= 4 are VIP 3 and 4; the lowest level wins.
    EXPECT_EQ(user->getTrianNeedVipInfo(4).lv, 3);
    // No row offers nine positions, so the result is an empty record. Callers can recognise it by
    // level 0.
    EXPECT_EQ(user->getTrianNeedVipInfo(9).lv, 0);
    // The upper bound belongs to the level: 100 is still level 1 and 101 is the first value of
    // level 2.
    EXPECT_EQ(user->getPrestigeLevel(100), 1);
    EXPECT_EQ(user->getPrestigeLevel(101), 2);
    EXPECT_EQ(user->getPrestigeLevel(0), 0);
    // With an argument this looks up the sheet's prestige for that level. It does not read the
    // player's own prestige, and an unknown level gives 0.
    EXPECT_EQ(user->getPrestige(3), 500);
    EXPECT_EQ(user->getPrestige(42), 0);
    // The offer value selects the row when getOfficerInfo() gets -1.
    user->setOffer(2);
    Korvane::OfficerInfo officer = user->getOfficerInfo(-1);
    EXPECT_EQ(officer.wage1, 1000);
    EXPECT_EQ(officer.wage2, 20);
    EXPECT_EQ(officer.open_chapter, (std::vector<int>{1, 2}));
    EXPECT_TRUE(user->getOfficerInfo(5).open_chapter.empty());

    user->setVipMoney(600);
    user->setVipLvByMoney();
    EXPECT_EQ(user->getVipLv(), 3);
    // A negative sum leaves the level at the 3 reached before and does not lower it to 0.
    user->setVipMoney(-5);
    user->setVipLvByMoney();
    EXPECT_EQ(user->getVipLv(), 3);
}

TEST_F(UserDataTest, ClearDataResetsTheSessionAndKeepsTheRest) {
    std::vector<std::string> log;
    Recorder rec(&log, "any");
    user->setDataDelegate(&rec, 0xffff);
    reply(R"({"main|getinterface":{"name":"Sun","lv":7,"skill_point":3,"action":50,"vip_lv":1}})");
    serverClockAt(ModelTestEnv::kMonday10h + 5000);
    user->setUid(1001);
    user->setLoginFinished(1);
    user->setSignInId(4);
    user->setZoneName("Zone 3");
    user->setSessId("s1");
    user->setDailyActivity(120);
    EXPECT_TRUE(user->isInGame());
    // The reply above already sent notices. The log is emptied so that it can show that
    // clearData() itself tells nobody.
    log.clear();

    user->clearData();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(user->getLv(), 0);
    EXPECT_EQ(user->getSkillPoint(), 0);
    EXPECT_EQ(user->getAction(), 0);
    EXPECT_EQ(user->getName(), "");
    EXPECT_EQ(user->getTimeOffset(), 0);
    // With the offset back at 0, server time equals the local test clock, which has not moved
    // since SetUp().
    EXPECT_EQ(user->getServerTime(), ModelTestEnv::kMonday10h);
    EXPECT_FALSE(user->isInGame());
    EXPECT_EQ(user->getActionMax(), 200);
    // From here on the checks cover what a logout must keep: the sign-in id, zone, session id,
    // daily activity, the registered observer and the loaded sheets.
    EXPECT_EQ(user->getSignInId(), 4);
    EXPECT_EQ(user->getZoneName(), "Zone 3");
    EXPECT_EQ(user->getSessId(), "s1");
    EXPECT_EQ(user->getDailyActivity(), 120);
    EXPECT_EQ(user->getDelegates().size(), 1u);
    EXPECT_FALSE(user->vipInfos().empty());
}

TEST_F(UserDataTest, CheckPointFindsTheNextStageAndItsChapter) {
    struct Case {
        int cleared, stage, chapter, difficulty;
    };
    // Clearing 102 leads to 103 in the same chapter, and clearing 103 leads on to 201 in chapter
    // 2. Stage 301 has no successor and stays current. The row for 103 has to be last, because the
    // check after the loop relies on the 201 it leaves behind.
    const Case cases[] = {{102, 103, 1, 1}, {202, 301, 3, 2}, {301, 301, 3, 2}, {103, 201, 2, 1}};
    for (const Case& c : cases) {
        user->setCheckPoint(c.cleared);
        EXPECT_EQ(user->getLastStage(), c.cleared);
        EXPECT_EQ(user->getCurStageId(), c.stage) << c.cleared;
        EXPECT_EQ(user->getCurChapterId(), c.chapter) << c.cleared;
        EXPECT_EQ(user->getCurChapterDif(), c.difficulty) << c.cleared;
    }
    // A stage the campaign does not know keeps the derived values.
    user->setCheckPoint(999);
    // The cleared stage is recorded even when it is unknown, while the current stage keeps the 201
    // from the last row.
    EXPECT_EQ(user->getLastStage(), 999);
    EXPECT_EQ(user->getCurStageId(), 201);
}
