// The second waiting overlay, called directly: hidden after creation, placed over the running scene
// with its spinner turning, made visible with a text only when it is not already, its mask shown or
// hidden, and every touch taken while it is visible.
#include "frame/KvTextManage.h"
#include "frame/net/KvActivityIndicator.h"
#include "frame/net/KvHttpWait.h"
#include "frame/net/KvWaitOverlay.h"

#include "OverlayTestSupport.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

class HttpWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshOverlayScene();
        wait = KvHttpWait::instance();
        ASSERT_NE(wait, nullptr);
    }
    void TearDown() override { eng::TestKit::reset(); }

    KvHttpWait* wait = nullptr;
};

TEST_F(HttpWaitTest, HiddenUntilShownThenOverTheSceneWithItsSpinnerTurning) {
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(wait->getWaitText(), KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "Loading"));
    EXPECT_EQ(wait->getContentSize().width, eng::Director::instance()->getWinSize().width);

    wait->show();
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    EXPECT_EQ(wait->getParent(), scene);
    EXPECT_EQ(wait->getZOrder(), KvWaitOverlay::kZOrder);
    EXPECT_FALSE(wait->isVisible()) << "show places the overlay, showWait makes it visible";
    const float before = wait->getIndicator()->getRotation();
    eng::TestKit::step(4, 0.05f);
    EXPECT_NE(wait->getIndicator()->getRotation(), before);

    // A new scene: the overlay moves over it.
    eng::TestKit::runScene(eng::Scene::create());
    wait->show();
    EXPECT_EQ(wait->getParent(), eng::Director::instance()->getRunningScene());
}

TEST_F(HttpWaitTest, ShowWaitSetsTheTextOnlyWhenNotAlreadyVisible) {
    wait->showWait("Saving");
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->getParent(), eng::Director::instance()->getRunningScene());
    EXPECT_EQ(wait->getWaitText(), "Saving");
    wait->showWait("Another");
    EXPECT_EQ(wait->getWaitText(), "Saving");
    wait->setVisible(false);
    wait->showWait(nullptr);
    EXPECT_EQ(wait->getWaitText(), "");
}

TEST_F(HttpWaitTest, TheMaskCanBeHiddenAndTheVisibleOverlayTakesEveryTouch) {
    EXPECT_TRUE(wait->getMask()->isVisible());
    EXPECT_EQ(wait->getMask()->getOpacity(), 0);
    wait->setMaskShow(false);
    EXPECT_FALSE(wait->getMask()->isVisible());
    wait->setMaskShow(true);
    EXPECT_TRUE(wait->getMask()->isVisible());

    ClickCounter counter;
    KvUILayer* button = addCountedButton(counter);
    wait->showWait("Wait");
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(counter.clicks, 0);
    wait->setVisible(false);
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(counter.clicks, 1);
    button->m_touchDelegate = nullptr;
}

} // namespace
} // namespace Korvane
