/*
 * Drives the director frame by frame and checks scene switches, the fade transition, recorded draw
 * calls, the time given to a frame and the launch of an application. Much of this state sits in
 * process-wide instances, so the fixture resets the kit around each test. A scene change asked for
 * while a scene runs waits for the next frame, which is why the tests step before they look at the
 * result. Logging scenes write their lifecycle calls into one shared list, whose order is
 * compared.
 */
#include "engine/Director.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/DrawRecorder.h"
#include "engine/GLView.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override { eng::TestKit::reset(); }

    std::vector<std::string> log; // outlives the scenes, which write to it until the reset
};

// Entering is logged after the base call, leaving and cleanup before it. The log pointer is
// borrowed, so the list must outlive the scene.
struct LoggingScene : eng::Scene {
    LoggingScene(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    // After autorelease() the pool holds the only claim on the scene, so it has to be handed to
    // the director before the pool drains.
    static LoggingScene* make(std::vector<std::string>* log, const std::string& name) {
        auto* scene = new LoggingScene(log, name);
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        eng::Scene::onEnter();
        log->push_back(name + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        eng::Scene::onEnterTransitionDidFinish();
        log->push_back(name + ":ready");
    }
    void onExit() override {
        log->push_back(name + ":exit");
        eng::Scene::onExit();
    }
    void cleanup() override {
        log->push_back(name + ":cleanup");
        eng::Scene::cleanup();
    }
    std::vector<std::string>* log;
    std::string name;
};

TEST_F(DirectorTest, ScreenGeometry) {
    eng::Director* director = eng::Director::instance();
    EXPECT_EQ(director->getWinSize(), eng::Size(480, 320));
    EXPECT_EQ(director->getWinSizeInPixels(), eng::Size(960, 640));
    eng::GLView* view = director->getOpenGLView();
    view->setFrameSize(1280, 720); // any frame: the design area is stretched onto it
    EXPECT_FLOAT_EQ(view->getScaleX(), 1280.0f / 480);
    EXPECT_FLOAT_EQ(view->getScaleY(), 720.0f / 320);
    // Frame y runs down and design y runs up, so (1280, 0) is the top right corner: x = 1280 /
    // (1280 / 480) = 480 and y = 320 - 0 = 320.
    eng::Point p = view->convertFramePointToDesign(1280, 0);
    EXPECT_FLOAT_EQ(p.x, 480);
    EXPECT_FLOAT_EQ(p.y, 320);
    EXPECT_EQ(eng::Scene::create()->getContentSize(), eng::Size(480, 320));
}

TEST_F(DirectorTest, ReplacePushAndPop) {
    eng::Director* director = eng::Director::instance();
    LoggingScene* a = LoggingScene::make(&log, "a");
    // With nothing running yet the scene starts at once; the check below needs no step.
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), a);
    director->pushScene(LoggingScene::make(&log, "b"));
    EXPECT_EQ(director->getRunningScene(), a); // takes effect in the next frame
    eng::TestKit::step(1);
    director->popScene();
    eng::TestKit::step(1);
    EXPECT_EQ(director->getRunningScene(), a);
    director->replaceScene(LoggingScene::make(&log, "c"));
    eng::TestKit::step(1);
    EXPECT_EQ(director->sceneStackSize(), 1u);
    // Being covered by b gives a an exit but no cleanup, since it comes back. Popping b and
    // replacing a end them for good, so there cleanup follows the exit.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:ready", "a:exit", "b:enter", "b:ready", "b:exit",
                                             "b:cleanup", "a:enter", "a:ready", "a:exit", "a:cleanup",
                                             "c:enter", "c:ready"}));
}

TEST_F(DirectorTest, FadeTransitionIsTheRunningSceneWhileItRuns) {
    eng::Director* director = eng::Director::instance();
    LoggingScene* first = LoggingScene::make(&log, "first");
    eng::TestKit::runScene(first);
    LoggingScene* second = LoggingScene::make(&log, "second");
    // 0.3 seconds is 18 frames of 1/60: one step brings the fade in, nine more reach the middle,
    // and the last twelve run past the end, 22 in all.
    eng::TransitionFade* fade = eng::TransitionFade::create(0.3f, second, eng::Color3B::WHITE);
    director->replaceScene(fade);
    eng::TestKit::step(1);
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());
    auto* layer = static_cast<eng::LayerColor*>(fade->getChildByTag(eng::TransitionFade::kFadeLayerTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), eng::Color3B::WHITE);
    eng::TestKit::step(9); // half way: the colour covers all
    EXPECT_EQ(layer->getOpacity(), 255);
    // Half way both scenes are entered: the old one has not left and the new one is not told yet
    // that the transition is over.
    EXPECT_EQ(log, (std::vector<std::string>{"first:enter", "first:ready", "second:enter"}));
    eng::TestKit::step(12);
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(log, (std::vector<std::string>{"first:enter", "first:ready", "second:enter", "first:exit",
                                             "second:ready", "first:cleanup"}));
}

TEST_F(DirectorTest, DrawPassRecordsCallsWithTheScissorState) {
    eng::Scene* scene = eng::Scene::create();
    eng::LayerColor* back = eng::LayerColor::create(eng::Color4B(10, 20, 30, 128), 100, 50);
    back->setPosition(5, 6);
    scene->addChild(back, 1);
    eng::LayerColor* under = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255));
    // Added after back but with order -1, so it is drawn first.
    scene->addChild(under, -1);
    eng::LayerColor* hidden = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255));
    hidden->setVisible(false);
    scene->addChild(hidden);
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    // A draw call keeps the scissor state of the moment it is recorded, so the state has to be set
    // before the frame is drawn.
    view->setScissorEnabled(true);
    view->setScissorInPoints(1, 2, 3, 4);
    eng::TestKit::runScene(scene);
    const std::vector<eng::DrawCall>& calls = eng::DrawRecorder::instance().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].node, under);
    EXPECT_EQ(calls[1].node, back);
    EXPECT_EQ(calls[1].opacity, 128);
    EXPECT_EQ(calls[1].color, eng::Color3B(10, 20, 30));
    EXPECT_EQ(calls[1].textureId, 0u);
    EXPECT_EQ(calls[1].blend, eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_TRUE(calls[1].scissorOn);
    EXPECT_EQ(calls[1].scissorBox, eng::Rect(1, 2, 3, 4));
    EXPECT_EQ(calls[1].transform.apply(eng::Point()), eng::Point(5, 6));
}

TEST_F(DirectorTest, MainLoopTakesDtFromTheClockAndSkipsItAfterResume) {
    eng::Director* director = eng::Director::instance();
    director->runWithScene(eng::Scene::create());
    // The first loop has no earlier frame to measure from, so its dt is 0.
    director->mainLoop();
    EXPECT_FLOAT_EQ(director->getDeltaTime(), 0);
    eng::Clock::advance(0.02);
    director->mainLoop();
    EXPECT_NEAR(director->getDeltaTime(), 0.02, 1e-6);
    director->pause();
    // These five seconds pass while paused. Handed on as one dt they would make the scene jump, so
    // the first loop after resume() starts again from 0.
    eng::Clock::advance(5);
    director->resume();
    director->mainLoop();
    EXPECT_FLOAT_EQ(director->getDeltaTime(), 0);

    eng::AudioEngine* audio = eng::AudioEngine::instance();
    audio->playBackgroundMusic("city.mp3", true);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->playEffect("com_click.wav"), 1u);
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->effectsPaused());
    // The five entries are play, pause, resume, effect and pause of all effects. State queries are
    // not logged, so the effect sits at index 3.
    ASSERT_EQ(audio->calls().size(), 5u);
    EXPECT_EQ(audio->calls()[0].verb, "playMusic");
    EXPECT_TRUE(audio->calls()[0].loop);
    EXPECT_EQ(audio->calls()[3].file, "com_click.wav");
}

TEST_F(DirectorTest, StepMovesTheTestClockByItsDt) {
    eng::Director* director = eng::Director::instance();
    director->runWithScene(eng::Scene::create());
    const double start = eng::Clock::monotonic();
    const long long unixStart = eng::Clock::unixTime();
    // 120 steps of 0.5 s make 60 s on both clocks; the 60 kit steps after them add one second
    // more, which gives 61.
    for (int i = 0; i < 120; ++i)
        director->step(0.5f);
    EXPECT_NEAR(eng::Clock::monotonic() - start, 60, 1e-6);
    EXPECT_EQ(eng::Clock::unixTime() - unixStart, 60);
    eng::TestKit::step(60);
    EXPECT_NEAR(eng::Clock::monotonic() - start, 61, 1e-3) << "the kit's step moves it once, not twice";
    // A negative dt must not turn the clock back.
    director->step(-1);
    EXPECT_NEAR(eng::Clock::monotonic() - start, 61, 1e-3);
}

TEST_F(DirectorTest, ApplicationLaunchesOnceThroughRun) {
    struct Game : eng::Application {
        bool applicationDidFinishLaunching() override {
            ++launches;
            eng::Director::instance()->runWithScene(eng::Scene::create());
            return ok;
        }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
        int launches = 0;
        bool ok = true;
    };
    // The constructor registers the instance and the destructor clears it, so there is one only
    // inside the block below.
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    {
        Game game;
        EXPECT_EQ(eng::Application::getInstance(), &game);
        EXPECT_EQ(game.run(), 0);
        EXPECT_TRUE(game.isLaunched());
        EXPECT_NE(eng::Director::instance()->getRunningScene(), nullptr);
        // run() turns the launch hook's answer into an exit code: true gave 0, false gives 1.
        game.ok = false;
        EXPECT_EQ(game.run(), 1);
    }
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}

} // namespace
