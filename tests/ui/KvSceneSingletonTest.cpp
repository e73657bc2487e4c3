// The feature scene life cycle: built once (load, then init), the same object until released,
// running only once the director runs it, and a scene whose init fails is never kept.
#include "ui/KvSceneSingleton.h"

#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// The records live outside the scene because the tests read them after the scene has been
// destroyed.
std::vector<std::string> g_steps;
bool g_failInit = false;
int g_deaths = 0;

// Inherits the singleton privately and makes only the functions named here public again.
class ProbeScene : public eng::Scene, private KvSceneSingleton<ProbeScene> {
public:
    using KvSceneSingleton<ProbeScene>::scene;
    using KvSceneSingleton<ProbeScene>::releasescene;
    using KvSceneSingleton<ProbeScene>::IsMyRun;
    using KvSceneSingleton<ProbeScene>::current;

    void load() { g_steps.push_back("load"); }
    bool init() override {
        g_steps.push_back("init");
        // With g_failInit set, the base init is skipped altogether, so the failure comes after
        // load has run and before the scene is set up.
        return !g_failInit && eng::Scene::init();
    }

private:
    // The constructor is private, so only the singleton template can build the scene. Without this
    // line it could not do so.
    friend class KvSceneSingleton<ProbeScene>;
    ProbeScene() = default;
    ~ProbeScene() override { ++g_deaths; }
};

// A scene without a load step of its own is only initialised.
class BareScene : public eng::Scene, private KvSceneSingleton<BareScene> {
public:
    using KvSceneSingleton<BareScene>::scene;
    using KvSceneSingleton<BareScene>::releasescene;

private:
    friend class KvSceneSingleton<BareScene>;
    BareScene() = default;
};

class KvSceneSingletonTest : public ::testing::Test {
protected:
    // The records are global and would otherwise carry over from the previous test.
    void SetUp() override {
        eng::TestKit::reset();
        g_steps.clear();
        g_failInit = false;
        g_deaths = 0;
    }
    void TearDown() override {
        // The kept instance outlives a test, so both are released here before the engine is reset.
        // A scene left over would be returned by the next test's scene() without load or init.
        ProbeScene::releasescene();
        BareScene::releasescene();
        eng::TestKit::reset();
    }
};

TEST_F(KvSceneSingletonTest, BuiltOnceLoadedBeforeInitAndReleasedOnRequest) {
    EXPECT_EQ(ProbeScene::current(), nullptr);
    ProbeScene* first = ProbeScene::scene();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ProbeScene::scene(), first);
    EXPECT_EQ(ProbeScene::current(), first);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"load", "init"}));
    EXPECT_FALSE(ProbeScene::IsMyRun());

    eng::TestKit::runScene(first);
    EXPECT_TRUE(ProbeScene::IsMyRun());
    // Another scene now runs, but the singleton still holds its own. Running and being kept are
    // separate states.
    eng::TestKit::runScene(eng::Scene::create());
    EXPECT_FALSE(ProbeScene::IsMyRun());

    ProbeScene::releasescene();
    EXPECT_EQ(ProbeScene::current(), nullptr);
    // A frame is stepped before counting, so that references still held elsewhere, as by the
    // autorelease pool, can be dropped first.
    eng::TestKit::step();
    EXPECT_EQ(g_deaths, 1);
    // Releasing with nothing kept has no effect, so the death count stays at 1.
    ProbeScene::releasescene();
    EXPECT_EQ(g_deaths, 1);
    EXPECT_FALSE(ProbeScene::IsMyRun());
}

TEST_F(KvSceneSingletonTest, FailedInitKeepsNothingAndTheNextCallTriesAgain) {
    g_failInit = true;
    EXPECT_EQ(ProbeScene::scene(), nullptr);
    EXPECT_EQ(ProbeScene::current(), nullptr);
    // The failed scene is gone as soon as scene() returns, without a frame being stepped.
    EXPECT_EQ(g_deaths, 1);
    EXPECT_FALSE(ProbeScene::IsMyRun());

    g_failInit = false;
    g_steps.clear();
    ProbeScene* built = ProbeScene::scene();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(ProbeScene::current(), built);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"load", "init"}));
}

TEST_F(KvSceneSingletonTest, SceneWithoutLoadStepIsOnlyInitialised) {
    BareScene* built = BareScene::scene();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(BareScene::scene(), built);
    // Each scene class has its own instance, so building one leaves the other empty.
    EXPECT_EQ(ProbeScene::current(), nullptr);
}

} // namespace
