// The scene base: the list of live game scenes, the running game scene, the switcher hook.
#include "ui/KvScene.h"
#include "ui/KvSceneSwitcher.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TransitionFade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Korvane;

namespace {

// Smallest concrete game scene. It counts its init calls, so a repeated init can be seen.
class PlainScene : public KvScene {
public:
    static PlainScene* create() {
        auto* scene = new PlainScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool init() override {
        ++inits;
        return KvScene::init();
    }
    void load(eng::Array*) override {}
    int inits = 0;
};

class RecordingSwitcher : public KvSceneSwitcher {
public:
    // Returns the parameters it was given, so the caller's return value shows that the switcher's
    // answer is passed back unchanged.
    eng::Ref* switchSceneWithArray(const char* name, eng::Array* params) override {
        lastName = name;
        lastParams = params;
        return params;
    }
    std::string lastName;
    eng::Array* lastParams = nullptr;
};

class KvSceneTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override { eng::TestKit::reset(); }
};

// Compares addresses only and never looks into the scene, so it may be asked about one that has
// already been destroyed.
long countOf(KvScene* scene) {
    return std::count(KvScene::s_allScenes.begin(), KvScene::s_allScenes.end(), scene);
}

} // namespace

TEST_F(KvSceneTest, ScenesJoinTheListAtConstructionAndLeaveItAtDestruction) {
    // The list is static and may already hold scenes from elsewhere, so positions and sizes are
    // measured from this starting size.
    const std::size_t before = KvScene::s_allScenes.size();
    PlainScene* a = PlainScene::create();
    a->retain();
    PlainScene* b = PlainScene::create();
    b->retain();
    // Draining drops the references given to the pool by create(). Each scene then lives on the
    // test's own retain alone, and release() destroys it at once.
    eng::AutoreleasePool::instance().drain();
    ASSERT_EQ(before + 2, KvScene::s_allScenes.size());
    EXPECT_EQ(a, KvScene::s_allScenes[before]);
    EXPECT_EQ(b, KvScene::s_allScenes[before + 1]);
    a->release();
    EXPECT_EQ(0, countOf(a));
    // The entry is erased rather than cleared, so b moves up into a's old place. Do not keep
    // indexes into this list while scenes come and go.
    EXPECT_EQ(b, KvScene::s_allScenes[before]);
    b->release();
    EXPECT_EQ(before, KvScene::s_allScenes.size());
}

TEST_F(KvSceneTest, ADestroyedSceneListedTwiceLeavesOnlyItsFirstEntry) {
    PlainScene* a = PlainScene::create();
    a->retain();
    PlainScene* b = PlainScene::create();
    b->retain();
    eng::AutoreleasePool::instance().drain();
    // a stands at the front and again at the end.
    KvScene::s_allScenes.push_back(a);
    a->release();
    // The destructor removes one entry, the first match, and the one added by hand stays behind as
    // a dangling pointer. A scene must therefore not be listed more than once.
    ASSERT_EQ(1, countOf(a));
    EXPECT_EQ(a, KvScene::s_allScenes.back());
    // Drop the stale entry so that no later test sees a freed pointer.
    KvScene::s_allScenes.pop_back();
    b->release();
}

TEST_F(KvSceneTest, TheCurrentSceneIsTheRunningGameSceneOnly) {
    EXPECT_EQ(nullptr, KvScene::getCurentScene()); // nothing runs
    eng::TestKit::runScene(eng::Scene::create());
    EXPECT_EQ(nullptr, KvScene::getCurentScene()); // an engine scene that is not a game scene
    PlainScene* game = PlainScene::create();
    eng::TestKit::runScene(game);
    EXPECT_EQ(game, KvScene::getCurentScene());
    // During a fade the transition runs, not the game scene.
    eng::Director::instance()->replaceScene(eng::TransitionFade::create(0.3f, PlainScene::create()));
    eng::TestKit::step();
    EXPECT_EQ(nullptr, KvScene::getCurentScene());
    eng::TestKit::advance(0.5f);
    // The scene created inside the fade is now current, and the earlier game scene no longer is.
    EXPECT_NE(nullptr, KvScene::getCurentScene());
    EXPECT_NE(game, KvScene::getCurentScene());
}

TEST_F(KvSceneTest, SwitchingWithoutASwitcherDoesNothingAndWithOneHandsOverNameAndParams) {
    PlainScene* scene = PlainScene::create();
    eng::Array* params = eng::Array::create();
    // Without a switcher the call returns null, so callers must be ready for that.
    EXPECT_EQ(nullptr, scene->switchSceneWithArray("home", params));
    // The switcher is a local that the scene may outlive, since the pool still holds the scene. It
    // is therefore taken out again before the test ends.
    RecordingSwitcher switcher;
    scene->setSceneSwitcher(&switcher);
    EXPECT_EQ(params, scene->switchSceneWithArray("home", params));
    EXPECT_EQ("home", switcher.lastName);
    scene->setSceneSwitcher(nullptr);
}

TEST_F(KvSceneTest, BaseNotificationsKeepTheirDefaultsAndLoadFinishedRunsInitAgain) {
    PlainScene* scene = PlainScene::create();
    EXPECT_EQ(0, scene->getLoadPrecent());
    EXPECT_FALSE(scene->mustUpdateIcon());
    EXPECT_TRUE(scene->compareSceneParams(nullptr));
    EXPECT_STREQ("", scene->getLoadStepName());
    EXPECT_EQ(nullptr, scene->getThumbImageName());
    // The one init so far came from create().
    EXPECT_EQ(1, scene->inits);
    // load_finished() calls the virtual init a second time on the same object. An init override
    // must therefore bear being run twice, for instance without adding its children again.
    scene->load_finished();
    EXPECT_EQ(2, scene->inits);
}
