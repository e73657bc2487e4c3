// The player state's own requests through the real channel to the game-server stand-in on
// loopback: the summary (command 2) and the player contest status (command 166) outside its join
// window. Frames are stepped by the Director; the wait for the worker thread is a bounded poll.
#include "frame/net/HttpTestWait.h"
#include "model/UserData.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"
#include "model/UserDataDelegate.h"

#include "GameServer.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace Korvane;

namespace {

// Counts the notices only; the tests read the values themselves from UserData.
struct Counter : UserDataDelegate {
    int calls = 0;
    void onUserDataSel() override { ++calls; }
};

class UserDataNetTest : public ::testing::Test {
protected:
    // The clock is fixed before the frames start, so the contest test does not depend on the day
    // it runs. The player is cleared first and then given a uid, session and verify value, since
    // clearing afterwards would take them away again.
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Clock::installTestClock(1000.0, ModelTestEnv::kMonday10h);
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        user = UserData::instance();
        user->clearData();
        user->setUid(7);
        user->setSessId("s1");
        user->setVerify("vf9");
    }
    // Order matters. The counter is detached first, because it dies with the fixture; then frames
    // run until the channel is idle, and only then are the connections closed and the server
    // stopped.
    void TearDown() override {
        user->destroy(&counter);
        runUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; });
        closeKeptConnections();
        server.stop();
        user->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::Clock::uninstallTestClock();
    }
    // Steps frames until done holds, for at most a few seconds of real time.
    static bool runUntil(const std::function<bool()>& done) {
        // Uses the steady clock because the engine's clock is replaced by the test clock here and
        // cannot bound a real wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so that a condition met during the last sleep still counts.
        return done();
    }

    devserver::GameServer server;
    UserData* user = nullptr;
    Counter counter;
};

} // namespace

TEST_F(UserDataNetTest, SummaryRequestFillsThePlayerState) {
    server.reply("main/getInterface",
                 devserver::GameReply::json(
                     R"({"state":1,"main|getinterface":{"lv":9,"action":88,"prestige":12,"vip_money":30}})"));
    // The mask picks which changes are told. The reply also sets the level and the VIP money, but
    // only action and prestige are asked for, which gives two calls.
    user->setDataDelegate(&counter, UserData::ACTION | UserData::PRESTIGE);
    user->getInterface();
    ASSERT_TRUE(runUntil([&] { return user->getLv() == 9; }));
    EXPECT_EQ(user->getAction(), 88);
    EXPECT_EQ(user->getPrestige(), 12);
    EXPECT_EQ(user->getVipMoney(), 30);
    EXPECT_EQ(counter.calls, 2);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].route, "main/getInterface");
}

TEST_F(UserDataNetTest, ContestStatusOutsideTheJoinWindowComesFromTheServer) {
    server.reply("best_user/getBestUserStatus",
                 devserver::GameReply::json(
                     R"({"state":1,"best_user|getbestuserstatus":{"type":1,"status":{"knockout":1}}})"));
    user->setDataDelegate(&counter, UserData::BEST_USER_STATUS);
    user->updateBestUserStatus();
    // Read before any frame is stepped, so the reply cannot have been handled yet and the status
    // is still the cleared one.
    EXPECT_EQ(user->bestUserStatus(), "none");
    // The status is the name of the member set in the reply: {"knockout":1} reads as "knockout".
    ASSERT_TRUE(runUntil([&] { return user->bestUserStatus() == "knockout"; }));
    EXPECT_EQ(user->getBestUserTypeFlag(), 1);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(server.requests()[0].route, "best_user/getBestUserStatus");
}
