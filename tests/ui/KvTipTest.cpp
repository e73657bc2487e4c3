// Tips: placement at a point over the running scene, fade-in, one tip at a time, a tap inside
// keeping it and a tap outside closing it without reaching what lies below, and the close button.
#include "UiFixture.h"

#include "frame/KvTouchDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTip.h"
#include "ui/KvTipLayer.h"
#include "ui/KvTipPanel.h"
#include "ui/KvUILayer.h"

#include "engine/Director.h"
#include "engine/TargetedTouchDelegate.h"
#include "engine/TouchDispatcher.h"

using Korvane::KvTip;
using Korvane::KvTipPanel;

namespace {

// Keeps one reference to each tip from makeTip, so a test can still read a tip after the panel has
// let it go. The destructor gives them up, and gtest runs it after TearDown.
class KvTipTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("tip_bg.png", 20, 20);
        addFrame("com_dialog_close_up.png", 10, 10);
        addFrame("com_dialog_close_down.png", 10, 10);
        addFrame("com_dialog_close_disable.png", 10, 10);
    }
    void TearDown() override {
        // The panel is shared between tests and turns a new tip away while one is up, so a tip
        // left showing here would block the next test's show.
        KvTipPanel::tipHideInScene();
        UiFixture::TearDown();
    }
    KvTip* makeTip() {
        KvTip* tip = KvTip::create(eng::Size(100, 60), "tip_bg.png");
        tip->retain(); // the screen that made it keeps it
        m_tips.push_back(tip);
        return tip;
    }
    ~KvTipTest() override {
        for (KvTip* tip : m_tips)
            tip->release();
    }
    std::vector<KvTip*> m_tips;
};

TEST_F(KvTipTest, HideBeforeAnyShowDoesNothing) {
    KvTipPanel::tipHideInScene();
    SUCCEED();
}

TEST_F(KvTipTest, ShowsAtThePointOverTheSceneAndFadesIn) {
    KvTip* tip = makeTip();
    ASSERT_NE(tip->getBackground(), nullptr);
    EXPECT_EQ(tip->getCloseButton()->getPosition(), eng::Point(100, 60));
    tip->show(eng::Point(50, 80));
    KvTipPanel* panel = KvTipPanel::sharedPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), m_scene);
    EXPECT_EQ(panel->getZOrder(), 10000);
    EXPECT_EQ(tip->getParent(), panel);
    // The point given to show becomes the tip's lower left corner, so the tip covers x 50 to 150
    // and y 80 to 140.
    EXPECT_EQ(tip->convertToWorldSpace(eng::Point(0, 0)), eng::Point(50, 80));
    EXPECT_TRUE(tip->isVisible());
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(tip->getBackground()->getOpacity(), 255);
}

TEST_F(KvTipTest, SecondTipWaitsUntilTheFirstIsHidden) {
    KvTip* first = makeTip();
    KvTip* second = makeTip();
    first->show(eng::Point(10, 10));
    second->show(eng::Point(200, 200));
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), first);
    // The refused tip is not queued: after the hide below the panel leaves the scene instead of
    // putting it up, so its owner has to call show again.
    EXPECT_EQ(second->getParent(), nullptr);
    KvTipPanel::tipHideInScene();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(KvTipPanel::sharedPanel()->getParent(), nullptr);
    second->show(eng::Point(200, 200));
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), second);
}

TEST_F(KvTipTest, SceneChangeClosesTheShownTipAndTheNextOneShowsOverTheNewScene) {
    KvTip* old = makeTip();
    old->show(eng::Point(10, 10));
    eng::Scene* next = eng::Scene::create();
    // No hide call is made: replacing the scene has to take the tip down by itself, or the panel
    // would still count it as shown and turn the next one away.
    eng::TestKit::runScene(next);
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), nullptr);
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(old->getParent(), nullptr);

    KvTip* fresh = makeTip();
    fresh->show(eng::Point(200, 200));
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), fresh);
    EXPECT_EQ(KvTipPanel::sharedPanel()->getParent(), next);
    EXPECT_EQ(fresh->getParent(), KvTipPanel::sharedPanel());
    EXPECT_EQ(old->getParent(), nullptr) << "the old screen's tip does not come back";
}

TEST_F(KvTipTest, TapInsideKeepsItTapOutsideClosesItAndIsNotPassedOn) {
    struct Below : Korvane::KvTouchDelegate {
        int began = 0;
        void onTouchDown(eng::Node*, Korvane::KvTouchEvent*) override { ++began; }
    } below;
    Korvane::KvUILayer* layer = Korvane::KvUILayer::create();
    layer->setTouchDelegate(&below);
    m_scene->addChild(layer);
    KvTip* tip = makeTip();
    tip->show(eng::Point(50, 80));
    eng::TestKit::step();
    eng::TestKit::tap(eng::Point(70, 100));
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), tip);
    EXPECT_TRUE(tip->isVisible());

    eng::TestKit::tap(eng::Point(400, 300));
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), nullptr);
    EXPECT_FALSE(tip->isVisible());
    // Read after both taps, so it covers the one inside the tip as well as the one that closed it.
    EXPECT_EQ(below.began, 0);
    // The same point now reaches the layer, which proves that the zero above came from swallowing
    // and not from a layer that hears nothing.
    eng::TestKit::tap(eng::Point(400, 300));
    EXPECT_EQ(below.began, 1);
    // The layer is still in the scene when the local delegate goes out of scope, so the pointer is
    // cleared first.
    layer->setTouchDelegate(nullptr);
}

TEST_F(KvTipTest, CloseButtonHidesAndTellsTheListener) {
    struct Listener : Korvane::KvTipDelegate {
        int hidden = 0;
        void onTipHide(KvTip*) override { ++hidden; }
    } listener;
    KvTip* tip = makeTip();
    tip->setTipDelegate(&listener);
    tip->show(eng::Point(50, 80));
    eng::TestKit::step();
    // This is 5 points in from the corner where the button sits and still inside the tip, so the
    // tip closes through its button and not through the rule for taps outside.
    eng::TestKit::tap(tip->convertToWorldSpace(eng::Point(95, 55)));
    eng::TestKit::step();
    EXPECT_EQ(listener.hidden, 1);
    EXPECT_EQ(KvTipPanel::sharedPanel()->getParent(), nullptr);
}

} // namespace

namespace {

class KvTipLayerTest : public KvUiTest::UiFixture {};

TEST_F(KvTipLayerTest, ContentGoesBesideTheTargetOnTheRoomierSideAndATouchOutsideRemovesIt) {
    eng::Node* target = eng::Node::create();
    target->setContentSize(eng::Size(20, 20));
    target->setPosition(eng::Point(400, 40)); // more room left and above
    m_scene->addChild(target);
    eng::Node* content = eng::Node::create();
    content->setContentSize(eng::Size(100, 60));
    Korvane::KvTipLayer* layer = Korvane::KvTipLayer::create(target, content, eng::Point(5, 5));
    ASSERT_NE(layer, nullptr);
    layer->retain(); // read after it has removed itself
    layer->showInScene();
    // The window is 480 wide, which leaves 400 points to the left of the target and 60 to the
    // right, so x = 295. Upwards is roomier too: the bottom edges line up, then the offset moves
    // the content down to y = 35.
    EXPECT_EQ(layer->getHolder()->getPosition(), eng::Point(400 - 100 - 5, 40 - 5));
    target->setPosition(eng::Point(10, 290)); // more room right and below; kept on screen
    layer->changeTarget(target);
    // Both directions flip: x = 35, and now the top edges line up before the shift of 5, so y =
    // 255 and the content's top is at 315, below the window's 320.
    EXPECT_EQ(layer->getHolder()->getPosition(), eng::Point(10 + 20 + 5, 290 + 20 - 60 + 5));
    eng::TestKit::step();
    eng::TestKit::tap(eng::Point(40, 260));
    EXPECT_EQ(layer->getParent(), m_scene);
    eng::TestKit::tap(eng::Point(470, 10));
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();
}

} // namespace
