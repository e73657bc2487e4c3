// The vertical scroll view under stepped frames and injected touches: content size rules, drags
// at half speed past an end, spring-back, glides up and down, the stroke reversal, the overscroll
// limit, the take-over of a button's touch, and the scroll calls with and without animation.
#include "KvScrollLayerFixture.h"

#include "ui/KvXScrollLayer.h"

#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchResponder.h"

#include "engine/CallFunc.h"

#include <cmath>

using Korvane::KvScrollLayer;
using KvUiTest::OffsetRecorder;

namespace {

class KvScrollLayerTest : public KvUiTest::ScrollFixture {
protected:
    // Frames until the glide and any spring-back are over (bounded); the frames taken.
    int settle(KvScrollLayer* scroll) {
        int frames = 0;
        while (frames < 600 && (scroll->isGliding() || scroll->numberOfRunningActions() > 0)) {
            eng::TestKit::step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(KvScrollLayerTest, ContentSizeGrowsAndShrinksOnlyToTheParent) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    EXPECT_EQ(scroll->getContentSize(), eng::Size(200, 500));
    EXPECT_EQ(scroll->getInnerLayer()->getContentSize(), eng::Size(200, 500));
    EXPECT_EQ(scroll->getInnerLayer()->getPositionY(), 0);
    // Shorter content than the frame: raised to the parent's height, so nothing can scroll.
    scroll->setContentSize(eng::Size(300, 40));
    EXPECT_EQ(scroll->getContentSize(), eng::Size(200, 100));
    EXPECT_EQ(scroll->getInnerLayer()->getContentSize(), eng::Size(300, 100));
    // Without a parent a smaller height is ignored.
    auto* loose = new KvScrollLayer();
    loose->initWithFrameSize(eng::Size(50, 80));
    loose->autorelease();
    loose->setContentSize(eng::Size(50, 30));
    EXPECT_EQ(loose->getContentSize(), eng::Size(50, 80));
    EXPECT_FALSE(loose->init());
}

TEST_F(KvScrollLayerTest, ChildrenGoInsideAndKeepTheirPlaceFromTheTop) {
    KvScrollLayer* scroll = makeScroll(200, 100, 100);
    eng::Node* item = eng::Node::create();
    item->setContentSize(eng::Size(200, 20));
    item->setPosition(0, 10); // 10 below the top edge
    scroll->addChild(item);
    EXPECT_EQ(item->getParent(), scroll->getInnerLayer());
    EXPECT_EQ(scroll->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(item->getPositionY(), 70);
    scroll->setContentSize(eng::Size(200, 400));
    EXPECT_FLOAT_EQ(item->getPositionY(), 370);
    scroll->scrollToTop();
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -300);
}

TEST_F(KvScrollLayerTest, SlowDragStaysAndPullPastAnEndSpringsBack) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    OffsetRecorder rec;
    scroll->m_delegate = &rec;
    scroll->scrollToTop();
    // In range, slow: the content stays where it was left.
    drag(eng::Point(100, 50), eng::Point(100, 80), 10, 0.1);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -370);
    EXPECT_EQ(settle(scroll), 0);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -370);
    // From the bottom end, pulled 40 farther up: follows at half speed, then back in 0.3 s.
    scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    // The first move of 5 reaches the end; the seven after it count half.
    drag(eng::Point(100, 20), eng::Point(100, 60), 8, 0.2);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), 22.5f);
    EXPECT_FLOAT_EQ(rec.offsets.back(), 0); // the spring-back's target is reported
    EXPECT_NE(scroll->getActionByTag(KvScrollLayer::kSpringBackTag), nullptr);
    eng::TestKit::advance(0.32f);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), 0);
}

TEST_F(KvScrollLayerTest, FlingsGlideAboutAThirdOfASecondBothWays) {
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        KvScrollLayer* scroll = makeScroll(200, 100, 5000);
        scroll->scrollTo(eng::Point(0, -2500), false, nullptr);
        // The speed counts from the first move: 40 points in 0.03 s.
        drag(eng::Point(100, 50), eng::Point(100, 50 + 40 * direction), 4, 0.01);
        EXPECT_TRUE(scroll->isGliding());
        const float released = scroll->getPositionY();
        const int frames = settle(scroll);
        EXPECT_GE(frames, 19);
        EXPECT_LE(frames, 22);
        // 1333 x (1 + 0.95 + ... + 0.05) / 60: about 233 points farther in the fling's direction.
        EXPECT_NEAR((scroll->getPositionY() - released) * direction, 233, 5);
    }
}

TEST_F(KvScrollLayerTest, ReversedStrokeMeasuresFromTheTurn) {
    KvScrollLayer* scroll = makeScroll(200, 100, 5000);
    scroll->scrollTo(eng::Point(0, -2500), false, nullptr);
    // Fast up, then a slow way down: the speed counts from the turn only, so no glide.
    eng::TestKit::touchBegin(0, eng::Point(100, 50), m_time);
    eng::TestKit::touchMove(0, eng::Point(100, 90), m_time += 0.02);
    eng::TestKit::touchMove(0, eng::Point(100, 85), m_time += 0.1);
    eng::TestKit::touchMove(0, eng::Point(100, 80), m_time += 0.1);
    eng::TestKit::touchEnd(0, eng::Point(100, 80), m_time);
    EXPECT_FALSE(scroll->isGliding());
}

TEST_F(KvScrollLayerTest, OverscrollLimitZeroHoldsTheEnds) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    scroll->m_overscrollLimit = eng::Point(0, 0);
    scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    drag(eng::Point(100, 20), eng::Point(100, 80), 6, 0.2);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), 0);
    scroll->scrollToTop();
    drag(eng::Point(100, 80), eng::Point(100, 10), 6, 0.2);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -400);
    // A glide stops at the end it hits.
    scroll->scrollTo(eng::Point(0, -30), false, nullptr);
    drag(eng::Point(100, 20), eng::Point(100, 60), 4, 0.01);
    settle(scroll);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), 0);
}

// A touchable row inside the scroll view that records what it hears.
class Row : public eng::Node, public Korvane::KvTouchResponder, public Korvane::KvTouchDelegate {
public:
    Row() : KvTouchResponder(this) {
        setContentSize(eng::Size(200, 40));
        setTouchDelegate(this);
        setIsTouchEnable(true);
        autorelease();
    }
    void onTouchUpInside(eng::Node*, Korvane::KvTouchEvent*) override { ++clicks; }
    void onTouchCancel(eng::Node*) override { ++cancels; }
    int clicks = 0;
    int cancels = 0;
};

TEST_F(KvScrollLayerTest, DragOverTwentyPointsTakesTheTouchFromARow) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    auto* row = new Row();
    row->setPosition(0, 30);
    scroll->addChild(row);
    scroll->scrollToTop();
    drag(eng::Point(100, 50), eng::Point(100, 65), 3, 0.1);
    EXPECT_EQ(row->clicks, 1);
    EXPECT_EQ(row->cancels, 0);
    scroll->scrollToTop();
    drag(eng::Point(100, 50), eng::Point(100, 75), 3, 0.1);
    EXPECT_EQ(row->clicks, 1);
    EXPECT_EQ(row->cancels, 1);
}

TEST_F(KvScrollLayerTest, ScrollCallsReportAndAnimate) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    OffsetRecorder rec;
    scroll->m_delegate = &rec;
    // Not animated: set at once, the requested (unclamped) value reported.
    scroll->scrollTo(eng::Point(0, -900), false, nullptr);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -400);
    EXPECT_EQ(rec.offsets, (std::vector<float>{-900}));
    // Animated: nobody told, the callback after 0.3 s.
    int called = 0;
    scroll->scrollTo(eng::Point(0, -100), true, eng::CallFunc::create([&] { ++called; }));
    EXPECT_EQ(rec.offsets.size(), 1u);
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(called, 0);
    eng::TestKit::advance(0.15f);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -100);
    EXPECT_EQ(rec.offsets.size(), 1u);
    // Scrolling to a node shows it at the top of the frame, or centred.
    eng::Node* item = eng::Node::create();
    item->setContentSize(eng::Size(200, 20));
    item->setPosition(0, 200); // 200 below the top edge: y 280 in the content
    scroll->addChild(item);
    scroll->scrollTo(item, false, false, nullptr);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -200);
    scroll->scrollTo(item, false, true, nullptr);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -240);
    EXPECT_EQ(scroll->getPositionEx(), eng::Point(0, -240));
}

TEST_F(KvScrollLayerTest, WithoutAParentScrollCallsDoNothing) {
    auto* loose = new KvScrollLayer();
    loose->initWithFrameSize(eng::Size(50, 80));
    loose->autorelease();
    loose->setContentSize(eng::Size(50, 300));
    loose->scrollTo(eng::Point(0, -100), false, nullptr);
    loose->scrollToTop();
    loose->scrollCenter(eng::Point(0, 100), false, nullptr);
    EXPECT_FALSE(loose->checkPoistionForOut());
    EXPECT_EQ(loose->getPositionY(), 0);
}

TEST_F(KvScrollLayerTest, CancelledTouchStopsTheGlideAndSpringsBack) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    drag(eng::Point(100, 20), eng::Point(100, 60), 4, 0.05, false);
    EXPECT_GT(scroll->getPositionY(), 0);
    eng::TestKit::touchCancel(0, eng::Point(100, 60), m_time);
    EXPECT_FALSE(scroll->isGliding());
    eng::TestKit::advance(0.32f);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), 0);
    // A new touch stops a glide at once.
    scroll->scrollTo(eng::Point(0, -200), false, nullptr);
    drag(eng::Point(100, 20), eng::Point(100, 60), 4, 0.01);
    ASSERT_TRUE(scroll->isGliding());
    eng::TestKit::step(3);
    eng::TestKit::touchBegin(0, eng::Point(100, 50), m_time += 0.1);
    EXPECT_FALSE(scroll->isGliding());
    const float held = scroll->getPositionY();
    eng::TestKit::step(10);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), held);
    eng::TestKit::touchEnd(0, eng::Point(100, 50), m_time);
}

TEST_F(KvScrollLayerTest, ScrollCenterClampsAndReportsTheRequest) {
    KvScrollLayer* scroll = makeScroll(200, 100, 500);
    OffsetRecorder rec;
    scroll->m_delegate = &rec;
    scroll->scrollCenter(eng::Point(100, 150), false, nullptr);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -150);
    scroll->scrollCenter(eng::Point(100, 1000), false, nullptr);
    EXPECT_FLOAT_EQ(scroll->getPositionY(), -400);
    EXPECT_EQ(rec.offsets, (std::vector<float>{150, 1000}));
    // The inner layer does not scroll sideways past its content.
    EXPECT_FLOAT_EQ(scroll->getPositionEx().x, 0);
}

} // namespace
