// Battle report requests end to end: each battle kind's command and query through the request
// channel to the stand-in game server on loopback, and a real-size report back to its starter.
#include "devserver/lib/GameServer.h"
#include "ui/KvDialog.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/KvReportInfo.h"
#include "model/SetFile.h"
#include "model/StageModelList.h"
#include "model/UserData.h"

#include "ModelTestEnv.h"
#include "ReportCallbackLog.h"
#include "ReportSample.h"
#include "frame/net/HttpTestWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Each test prepares replies on a local game server, calls a send method of the shared
// KvReportInfo and steps the director by hand until the callback log and the channel show that the
// exchange is over. The model, channel, user data and dialogs outlive a test, so SetUp points them
// at the new server and brings the channel to idle, and TearDown detaches the model before the
// server stops. What is checked is the request the server received, the callback that ran and the
// state left in the model, the user and the stage list.
class ReportRequestTest : public ::testing::Test {
protected:
    devserver::GameServer server;
    KvReportInfo& model = KvReportInfo::s_ReportInfo;

    void SetUp() override {
        ModelTestEnv::ensure();
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        UserData::instance()->setUid(7);
        eng::Director* director = eng::Director::instance();
        // The director is shared by the whole test program, so a scene is started only when no
        // earlier test has left one running.
        if (!director->getRunningScene()) director->runWithScene(eng::Scene::create());
        step();
        settleChannel();
    }
    void TearDown() override {
        // The callback logs are locals of the test bodies and are already gone here. The model
        // must drop its pointer before settleChannel runs more frames, or a late reply would call
        // a destroyed log.
        model.setDelegate(nullptr);
        KvHttpPost1::instance()->destroy(&model);
        settleChannel();
        closeKeptConnections();
        server.stop();
        UserData::instance()->setUid(0);
        eng::AutoreleasePool::instance().drain();
    }

    static void step() { eng::Director::instance()->step(1.0f / 60); }

    // A failure box left open (here or by a test of another suite) holds the channel: closed, and the
    // channel given its frames until it is idle.
    static void settleChannel() {
        KvHttpPost1::instance()->clearPostList();
        pollUntil(
            [] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; },
            [] {
                // Loops over a copy, because pressing a button can close a box and so change
                // s_allDialogs during the loop.
                for (KvDialog* box :
                     std::vector<KvDialog*>(KvDialog::s_allDialogs.begin(), KvDialog::s_allDialogs.end()))
                    if (box->isShown()) box->onButtonIndex(0);
                step();
            });
    }

    // Frames until the delegate heard of count replies and the channel is idle again.
    bool waitForCalls(const ReportCallbackLog& log, std::size_t count) {
        // A callback can run before the channel has finished its work, so both are waited for. The
        // count is a minimum; tests compare the whole call list afterwards to catch extra calls.
        return pollUntil(
            [&] {
                return log.calls.size() >= count &&
                       KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle;
            },
            step);
    }
};

// One row of the request table. The route and query are what the server must receive, member is
// the key the report sits under in the reply, and callback is the name expected in the log. The
// kind and target are what the model must hold as soon as send returns.
struct RequestCase {
    const char* name;
    std::function<void(KvReportInfo&, KvReportInfoDelegate*)> send;
    const char* route;
    const char* query;
    const char* member;
    const char* callback;
    int kind;
    int targetId;
};

// The rows share one model and run in order, which matters for the last one: it expects the battle
// kind left by the row before it.
TEST_F(ReportRequestTest, EachBattleKindSendsItsCommandAndReachesItsCallback) {
    const RequestCase cases[] = {
        {"campaign", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.campaign(d, 12, 1203); },
         "war/campaign", "&c_id=12&s_id=1203", "war|campaign", "campaignBack", 1, 1203},
        {"commonRaid", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.commonRaid(d, 12, 1203, 5); },
         "war/commonRaid", "&c_id=12&s_id=1203&num=5", "war|commonraid", "commonRaidBack", 1, 1203},
        {"robbery", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.robbery(d, 99); }, "ship/robbery",
         "&dfdUId=99", "ship|robbery", "robberyBack", 5, 0},
        {"robberyNpc", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.robberyNpc(d, 4); },
         "ship/robberyNpc", "&nId=4", "ship|robberynpc", "robberyNpcBack", 5, 4},
        {"countryWar npc", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.countryWar(d, 2, 31, true); },
         "country/doWar", "&id=2&c_id=31", "country|dowar", "countryWarBack", 6, 31},
        {"countryWar", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.countryWar(d, 2, 31, false); },
         "country/doWar", "&id=2&c_id=31", "country|dowar", "countryWarBack", 6, 0},
        {"BestUserWar", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.BestUserWar(d, 8, 3, 2); },
         "best_user/getWarReport", "&id=8&a_id=3&num=2", "best_user|getwarreport", "BestUserWarBack", 6, 0},
        // The report name is one value whatever it holds.
        {"countryReport", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.countryReport(d, "r&1=x", 6); },
         "country/doGetReport", "&name=r%261%3Dx&id=6", "country|dogetreport", "countryReportBack", 6, 0},
        {"invadeWar", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.invadeWar(d, 2, 205); },
         "barbarians/invade", "&c_id=2&s_id=205", "barbarians|invade", "invadeWarBack", 4, 205},
        {"sportsWar", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.sportsWar(d, 17); }, "sports/doSports",
         "&atk=17", "sports|dosports", "sportsWarBack", 6, 0},
        {"sportsReport", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.sportsReport(d, "rep_55"); },
         "sports/doGetSportsReport", "&name=rep_55", "sports|dogetsportsreport", "sportsReportBack", 6, 0},
        {"friendPK", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.friendPK(d, 321); },
         "relation/doFriendPK", "&o_id=321", "relation|dofriendpk", "friendPKBack", 6, 0},
        {"getWarReport2", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.getWarReport2(d, 5, 9); },
         "best_union/getWarReport", "&id=5&a_id=9", "best_union|getwarreport", "getWarReportBack", 6, 0},
        {"startWar", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.startWar(d, 14); }, "team_pve/startWar",
         "", "team_pve|startwar", "startWarBack", 3, 14},
        {"getTeamReport", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.getTeamReport(d, 77); },
         "team_pve/getTeamReport", "&id=77", "team_pve|getteamreport", "getTeamReportBack", 3, 77},
        // Keeps the kind of the request before (the team report's 3).
        {"getWarReport", [](KvReportInfo& m, KvReportInfoDelegate* d) { m.getWarReport(d, 5, 9); },
         "best_user/getWarReport", "&id=5&a_id=9", "best_user|getwarreport", "BestUserWarBack", 3, 0},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReportCallbackLog log;
        // Forgets the requests of earlier rows, so that the count of 1 below speaks for this row
        // alone.
        server.clearRequests();
        server.reply(c.route, devserver::GameReply::json(
                                  ReportSample::reply(c.member, ReportSample::report(1, 2, 1, 1))));
        c.send(model, &log);
        // Checked before any frame has run: the kind and target are set by the send call itself,
        // not by the reply. For countryWar the flag decides the target, 31 with true and 0 with
        // false, though both send the same query.
        EXPECT_EQ(model.getBattleKind(), c.kind);
        EXPECT_EQ(model.getTargetId(), c.targetId);
        ASSERT_TRUE(waitForCalls(log, 1));
        EXPECT_EQ(log.calls, std::vector<std::string>{c.callback});
        std::vector<devserver::GameRequest> requests = server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].route, c.route);
        const std::string& body = requests[0].body;
        // Guards the subtraction below: with a body shorter than the query the unsigned result
        // would wrap and substr would throw.
        ASSERT_GE(body.size(), std::string(c.query).size());
        // Compares just the end of the body, where the request's own fields stand. For startWar
        // the query is empty, so this line accepts any body and the route check does the work.
        EXPECT_EQ(body.substr(body.size() - std::string(c.query).size()), c.query) << body;
    }
}

TEST_F(ReportRequestTest, RealSizeGzipReportArrivesDecoded) {
    // About 100 kB of report: six armies of 30 units and 100 rounds.
    const std::string reply = ReportSample::reply(
        "war|campaign", ReportSample::report(3, 30, 100, 20, "\"score\":88,\"reward\":[[1,5001,300]]"));
    // Makes sure the sample really is over 64 KiB before compression; a smaller one would no
    // longer test a large reply.
    ASSERT_GT(reply.size(), 65536u);
    server.reply("war/campaign", devserver::GameReply::gzipJson(reply));
    ReportCallbackLog log;
    UserData::instance()->setCheckPoint(1150);
    model.campaign(&log, 12, 1203);
    ASSERT_TRUE(waitForCalls(log, 1));
    EXPECT_EQ(log.calls, std::vector<std::string>{"campaignBack"});
    ASSERT_EQ(model.getAtkArmies().size(), 3u);
    ASSERT_EQ(model.getDfdArmies().size(), 3u);
    EXPECT_EQ(model.getDfdArmies()[2].soldiers.size(), 30u);
    ASSERT_EQ(model.getRounds().size(), 100u);
    // Sample rounds are numbered from 1, so index 99 carries 100.
    EXPECT_EQ(model.getRounds()[99].skills[0].a, 100);
    // Twenty ordinary actions plus the closing mana element, which is decoded as an action as
    // well.
    EXPECT_EQ(model.getRounds()[99].actions.size(), 21u);
    EXPECT_EQ(model.getScore(), 88);
    ASSERT_EQ(model.getRewards().size(), 1u);
    EXPECT_EQ(model.getResult(), 1);
    // A win on a stage that is not the player's current one leaves the checkpoint.
    EXPECT_EQ(UserData::instance()->getLastStage(), 1150);
}

TEST_F(ReportRequestTest, OnlyACampaignWinOnTheFrontierAdvancesIt) {
    UserData* user = UserData::instance();
    StageModelList* stages = StageModelList::instance();
    user->setCheckPoint(101);
    // The frontier is the stage after the last one won: checkpoint 101 makes 102 current.
    ASSERT_EQ(user->getCurStageId(), 102);
    stages->initParam();
    // Starts from a value other than 0, so that the reset checked at the end can be seen.
    stages->returnMode = 3;

    struct Fight {
        int stageId;
        const char* result;
        int lastStage;
        int jumpStageId;
    };
    // The order counts, since the rows share one user. The win on 102 must come last because it
    // moves the frontier to 103.
    const Fight fights[] = {
        {101, "1", 101, 0}, // below the frontier
        {102, "0", 101, 0}, // lost on the frontier
        {102, "1", 102, 103},
    };
    for (const Fight& f : fights) {
        SCOPED_TRACE(f.stageId);
        std::string report = ReportSample::report(1, 1, 1, 1);
        // The sample report is always a win. Its result object is the last match in the text,
        // hence rfind, and 9 is the length of {"atk":1}.
        report.replace(report.rfind("{\"atk\":1}"), 9, std::string("{\"atk\":") + f.result + "}");
        server.reply("war/campaign", devserver::GameReply::json(ReportSample::reply("war|campaign", report)));
        ReportCallbackLog log;
        model.campaign(&log, 1, f.stageId);
        ASSERT_TRUE(waitForCalls(log, 1));
        EXPECT_EQ(user->getLastStage(), f.lastStage);
        // Stays 0 for the first two fights; the win on 102 sets it to the next stage, 103.
        EXPECT_EQ(stages->jumpStageId, f.jumpStageId);
    }
    EXPECT_EQ(user->getCurStageId(), 103);
    EXPECT_EQ(stages->jumpChapterId, 1);
    EXPECT_EQ(stages->jumpDifficulty, user->getCurChapterDif());
    EXPECT_EQ(stages->returnMode, 0);
}

TEST_F(ReportRequestTest, TwoRequestsInARowAnswerTheSecondStarter) {
    server.reply("war/campaign", devserver::GameReply::json(
                                     ReportSample::reply("war|campaign", ReportSample::report(1, 1, 1, 1))));
    server.reply("relation/doFriendPK", devserver::GameReply::json(ReportSample::reply(
                                            "relation|dofriendpk", ReportSample::report(2, 1, 1, 1))));
    ReportCallbackLog first;
    ReportCallbackLog second;
    model.campaign(&first, 1, 101);
    // Sent before any frame has run, so the first request is still unanswered. The second starter
    // replaces the first as the model's delegate and therefore hears both replies, in the order
    // they were sent.
    model.friendPK(&second, 9);
    ASSERT_TRUE(waitForCalls(second, 2));
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls, (std::vector<std::string>{"campaignBack", "friendPKBack"}));
}

TEST_F(ReportRequestTest, FailedRequestCallsNobodyAndKeepsTheReport) {
    server.reply("relation/doFriendPK", devserver::GameReply::json(ReportSample::reply(
                                            "relation|dofriendpk", ReportSample::report(2, 1, 3, 1))));
    ReportCallbackLog log;
    // A successful request comes first, so that there is a report of three rounds for the failure
    // to leave alone.
    model.friendPK(&log, 9);
    ASSERT_TRUE(waitForCalls(log, 1));
    server.reply("relation/doFriendPK", devserver::GameReply::stateError("report_msg_31"));
    model.friendPK(&log, 9);
    // A failed request gives no callback to wait for, so the wait is for the server to have
    // received the second request.
    ASSERT_TRUE(pollUntil([&] { return server.requestCount() >= 2; }, step));
    // Further frames give the error reply time to come back and be handled; checking at once could
    // pass before it arrived.
    for (int i = 0; i < 30; ++i)
        step();
    // Still the one call from the successful request.
    EXPECT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(model.getRounds().size(), 3u);
}

} // namespace
} // namespace Korvane
