// The loading screen headless: half and completion callbacks under stepped frames for the runs
// the callers use (to 100, and to 99 finished by the rebuilt screen), a jump straight to the end,
// removal after completion, the tip chosen from the tip file read once per run, and the marquee
// hidden when the screen has entered.
#include "frame/KvLoading.h"

#include "frame/KvLoadingDelegate.h"
#include "home/KvMarquee.h"
#include "home/Marquee.h"
#include "support/SampleAssets.h"
#include "ui/KvUIRateLayer.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/FixedTextMetric.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Writes down the callbacks in the order they arrive. What the half callback sees is read inside
// it, because by the time a test looks, the bar has moved on and the screen may have left the
// scene. halfValue stays at -1 when no half is reported.
struct LoadingLog : KvLoadingDelegate {
    void onLoadingHalf(KvLoading* loading) override {
        events.push_back("half");
        halfValue = loading->getRateLayer()->getValue();
        wasInScene = loading->getParent() != nullptr;
    }
    void onLoadingCompleted(KvLoading* loading) override {
        events.push_back("completed");
        tag = loading->getTag();
    }
    std::vector<std::string> events;
    int halfValue = -1;
    int tag = 0;
    bool wasInScene = false;
};

class KvLoadingTest : public ::testing::Test {
protected:
    // The caches are emptied before the two bar images are registered, so no test works with
    // frames left by the one before it. The scene has to run before open() is called, since
    // showInScene is given no scene to join.
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        for (const char* name : {"loading_1.png", "loading_2.png"}) {
            eng::Texture2D* texture = eng::Texture2D::createWithSize(200, 12);
            eng::SpriteFrameCache::instance()->addSpriteFrame(
                eng::SpriteFrame::create(texture, eng::Rect(0, 0, 200, 12)), name);
        }
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
    }
    void TearDown() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(nullptr);
    }

    // Delegate, tag and run are set before the screen enters the scene. The log is handed over as
    // a plain pointer to a local of the test, so it must live as long as callbacks can still come.
    // A null log means no delegate.
    KvLoading* open(LoadingLog* log, unsigned char from, unsigned char to, int tag = 0) {
        KvLoading* loading = KvLoading::creat();
        EXPECT_NE(nullptr, loading);
        loading->setDelegate(log);
        loading->setTag(tag);
        loading->setAutoLoad(0.02f, from, to);
        loading->showInScene(false);
        return loading;
    }

    eng::Scene* m_scene = nullptr;
};

} // namespace

TEST_F(KvLoadingTest, ARunTo100ReportsHalfThenCompletionOnceEachAndTheScreenLeaves) {
    // The starts all lie below the half mark of 50; from 49 the next higher value already reaches
    // it.
    for (unsigned char from : {10, 40, 49}) {
        SCOPED_TRACE(int(from));
        LoadingLog log;
        KvLoading* loading = open(&log, from, 100, 7);
        // Completion takes the screen out of the scene, which may hold the last reference. The
        // extra one keeps the pointer valid for the getParent() check.
        loading->retain();
        EXPECT_EQ(from, loading->getRateLayer()->getValue());
        EXPECT_EQ(m_scene, loading->getParent());
        EXPECT_EQ(10000, loading->getZOrder());
        eng::TestKit::advance(3.0f);
        EXPECT_EQ((std::vector<std::string>{"half", "completed"}), log.events);
        // The bar need not stop at exactly 50 when the half is reported, so 51 and 52 pass as
        // well.
        EXPECT_GE(log.halfValue, 50);
        EXPECT_LT(log.halfValue, 53);
        EXPECT_TRUE(log.wasInScene);
        EXPECT_EQ(7, log.tag);
        EXPECT_EQ(nullptr, loading->getParent());
        loading->release();
    }
}

TEST_F(KvLoadingTest, ARunTo99WaitsForTheRebuiltScreenToSet100) {
    LoadingLog log;
    KvLoading* loading = open(&log, 10 + 9, 99, 1);
    eng::TestKit::advance(5.0f);
    EXPECT_EQ(std::vector<std::string>{"half"}, log.events);
    EXPECT_EQ(99, loading->getRateLayer()->getValue());
    EXPECT_EQ(m_scene, loading->getParent());
    loading->retain();
    // setValue(100) reports completion and removes the screen before it returns: the two checks
    // below run with no frame in between. That is why the retain comes first.
    loading->getRateLayer()->setValue(100);
    EXPECT_EQ((std::vector<std::string>{"half", "completed"}), log.events);
    EXPECT_EQ(nullptr, loading->getParent());
    loading->getRateLayer()->setValue(100); // a second finish changes nothing
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(2u, log.events.size());
    loading->release();
}

TEST_F(KvLoadingTest, ABarSetTo100BeforeItsHalfStillReportsTheHalfFirst) {
    LoadingLog log;
    KvLoading* loading = open(&log, 10, 99);
    eng::TestKit::step(2);
    // The half must still be open here, or the order checked below would prove nothing.
    ASSERT_LT(loading->getRateLayer()->getValue(), 50);
    loading->getRateLayer()->setValue(100);
    EXPECT_EQ((std::vector<std::string>{"half", "completed"}), log.events);
    // No retain in this test, so the screen may be gone by now; only the scene and the log are
    // looked at from here on.
    EXPECT_TRUE(m_scene->getChildren().empty());
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(2u, log.events.size());
}

TEST_F(KvLoadingTest, WithoutADelegateTheScreenStillRunsToTheEndAndLeaves) {
    KvLoading* loading = open(nullptr, 40, 100);
    (void)loading;
    eng::TestKit::advance(3.0f);
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST_F(KvLoadingTest, TheTipComesFromTheTipFileReadOncePerRun) {
    KvLoading* first = KvLoading::creat();
    const std::vector<std::string> tips = KvLoading::tips();
    ASSERT_EQ(4u, tips.size()); // the sample file's tips
    EXPECT_NE(tips.end(), std::find(tips.begin(), tips.end(), first->getTipLabel()->getString()));
    EXPECT_EQ(eng::Color3B(255, 255, 0), first->getTipLabel()->getColor());
    EXPECT_EQ(eng::Point(0.5f, 0), first->getTipLabel()->getAnchorPoint());

    // Another tip file in another package: the list read at the first screen stays.
    const std::string other = eng::TestKit::writableFolder() + "other/";
    // Three tips against the sample's four, so a second read would show in the comparison.
    const std::string three = "<tips><a>one</a><b>two</b><c>three</c></tips>";
    ASSERT_TRUE(
        eng::FileUtils::instance()->writeFile(other + "assets/tipsconfig.xml", three.data(), three.size()));
    eng::FileUtils::instance()->setAssetsRoot(other);
    KvLoading::loadTipXml();
    KvLoading* second = KvLoading::creat();
    EXPECT_EQ(tips, KvLoading::tips());
    EXPECT_NE(tips.end(), std::find(tips.begin(), tips.end(), second->getTipLabel()->getString()));
}

TEST_F(KvLoadingTest, OpeningTheScreenHidesARunningMarquee) {
    KvMarquee::instance()->addInfo(Marquee::create("notice", 1), false);
    KvMarquee::instance()->show();
    ASSERT_TRUE(KvMarquee::instance()->isVisible());
    // A run to 99 does not complete by itself, so the screen stays up while the banner leaves.
    open(nullptr, 10, 99);
    // The banner slides out, then it is hidden.
    eng::TestKit::step(20);
    EXPECT_FALSE(KvMarquee::instance()->isVisible());
    // The marquee is a shared instance and outlives the test, so its notice is removed here.
    KvMarquee::instance()->clearData();
}
