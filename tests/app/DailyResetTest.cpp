// The midnight reset through the installed seams against the game-server stand-in on loopback: the
// world map reloads its cities only when it exists, and the reset never builds one. Frames are
// stepped by the Director; the wait for the worker thread is a bounded poll.
#include "model/UserData.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/HttpTestWait.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"
#include "world/WorldScene.h"

#include "GameServer.h"

#include <gtest/gtest.h>

#include "model/ModelTestEnv.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace Korvane;

namespace {

class DailyResetTest : public ::testing::Test {
protected:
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
        WorldScene::releasescene();
    }
    void TearDown() override {
        WorldScene::releasescene();
        runUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; });
        server.stop();
        user->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::Clock::uninstallTestClock();
    }
    // Steps frames until done holds, for at most a few seconds of real time.
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    devserver::GameServer server;
    UserData* user = nullptr;
};

} // namespace

TEST_F(DailyResetTest, MidnightReloadsAWorldMapOnlyWhenOneExists) {
    const long long midnight = ModelTestEnv::kMonday10h + 14 * 3600;
    user->setServerTimeAtLogin(static_cast<int>(midnight));
    user->checkDailyResets();
    EXPECT_EQ(WorldScene::current(), nullptr) << "the reset built a world map";
    EXPECT_FALSE(WorldScene::isValid());
    for (int i = 0; i < 10; ++i)
        eng::Director::instance()->step(1.0f / 60);
    EXPECT_EQ(server.requestCount(), 0u);

    // A world map that exists asks for its city list again.
    WorldScene* world = WorldScene::scene();
    user->checkDailyResets();
    EXPECT_EQ(WorldScene::current(), world);
    // Its HUD asks for its own data first; the building and the reset each ask for the city list.
    auto cityLists = [this] {
        int n = 0;
        for (const devserver::GameRequest& r : server.requests())
            if (r.route == "country/getCityList") ++n;
        return n;
    };
    EXPECT_TRUE(pollUntil([&] { return cityLists() >= 2; }, [] { eng::Director::instance()->step(1.0f / 60); }));
}
