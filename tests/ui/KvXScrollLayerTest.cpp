// The pager: page count and nearest page, page requests and their animations, touches through the
// game's router (exact paging flicks, slow releases, snapping, spring-back, glide, overscroll
// limit, the 20-point take-over from a press underneath) and the parallax layer's ratios.
#include "ui/KvXScrollLayer.h"
#include "ui/KvParallaxLayer.h"

#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchHandler.h"

#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <vector>

using Korvane::KvXScrollLayer;

namespace {

// Keeps offsets and pages in the order they arrive, so a test can check which value was reported
// as well as how often.
struct Listener : Korvane::KvScrollLayerDelegate {
    void onXScroll(KvXScrollLayer*, float x) override { offsets.push_back(x); }
    void onScrollPageChanged(int page) override { pages.push_back(page); }
    void onScrollDidPageAniamte() override { ++animated; }
    std::vector<float> offsets;
    std::vector<int> pages;
    int animated = 0;
};

struct PressRecorder : Korvane::KvTouchDelegate {
    void onTouchDown(eng::Node*, Korvane::KvTouchEvent*) override { ++downs; }
    void onTouchUpInside(eng::Node*, Korvane::KvTouchEvent*) override { ++clicks; }
    void onTouchCancel(eng::Node*) override { ++cancels; }
    int downs = 0, clicks = 0, cancels = 0;
};

// A frame 100 points wide shows a pager 300 points wide, which gives three pages and a range from
// 0 at the left end to 100 - 300 = -200 at the right end. Page n rests at x = -100 x n, so moving
// forward makes x smaller.
class KvXScrollLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(nullptr);
        Korvane::KvTouchHandler::sharedHandler();
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
        m_frame = eng::Node::create();
        m_frame->setContentSize(eng::Size(100, 100));
        m_scene->addChild(m_frame);
        m_pager = KvXScrollLayer::create();
        m_pager->setContentSize(eng::Size(300, 100));
        m_pager->m_pageWidth = 100;
        m_pager->m_delegate = &m_listener;
        m_frame->addChild(m_pager);
    }
    void TearDown() override { eng::TestKit::reset(); }

    // A stroke along y = 50 from x0 to x1 in moves of at most 10 points over the given time.
    void drag(float x0, float x1, double seconds) {
        // Release speed depends on these explicit times, since no frame is stepped during a
        // stroke. The clock ends one second after the stroke, which keeps the next one later than
        // this one.
        double t = m_time;
        eng::TestKit::touchBegin(0, eng::Point(x0, 50), t);
        // The strokes in these tests are multiples of 10 points long, so each move is exactly 10;
        // the lower bound of 1 keeps a very short stroke from having no move at all.
        int steps = std::max(1, int(std::fabs(x1 - x0) / 10));
        for (int i = 1; i <= steps; ++i) {
            float x = x0 + (x1 - x0) * float(i) / float(steps);
            eng::TestKit::touchMove(0, eng::Point(x, 50), t + seconds * i / steps);
        }
        eng::TestKit::touchEnd(0, eng::Point(x1, 50), t + seconds);
        m_time += seconds + 1;
    }
    // Three frames are added so that an animation of the given length has finished, and its end
    // call has arrived, before the test looks.
    static void run(float seconds) { eng::TestKit::advance(seconds + 3 * eng::TestKit::kFrame); }

    eng::Scene* m_scene = nullptr;
    eng::Node* m_frame = nullptr;
    KvXScrollLayer* m_pager = nullptr;
    Listener m_listener;
    double m_time = 10;
};

// An exact half rounds down: 250 / 100 gives 2 pages, while 260 / 100 gives 3. A fixed count
// replaces the computed one, and a page width of 0 falls back to the parent's 100.
TEST_F(KvXScrollLayerTest, PageCountRoundsTheContentToTheNearestPage) {
    struct Case {
        float content;
        int pageWidth;
        int fixed;
        int count;
    } cases[] = {
        {240, 100, 0, 2}, {260, 100, 0, 3}, {300, 100, 0, 3},
        {250, 100, 0, 2}, {300, 100, 5, 5}, {250, 0, 0, 2}, // the parent's width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content << " / " << c.pageWidth);
        m_pager->setContentSize(eng::Size(c.content, 100));
        m_pager->m_pageWidth = c.pageWidth;
        m_pager->m_pageCount = c.fixed;
        EXPECT_EQ(m_pager->getPageCount(), c.count);
    }
}

// Halves stay on the lower page, so -150 is page 1 and -151 is page 2. The result is then held
// between 0 and the last page: -260 would round to 3 but gives 2, and positions right of 0 give 0.
TEST_F(KvXScrollLayerTest, PageIndexIsTheNearestPageWithinTheCount) {
    struct Case {
        float x;
        int page;
    } cases[] = {{0, 0},
                 {-49, 0},
                 {-51, 1},
                 {-150, 1},
                 {-151, 2},
                 {-200, 2},
                 {-260, 2}, // past the last page: rounding up would name a page that
                            // does not exist
                 {-400, 2},
                 {30, 0},
                 {250, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(m_pager->getPageIndex(c.x), c.page);
    }
}

// With neither a page width nor a parent to take one from, the pager counts as a single page.
// Index 0 is then the only valid one, so the request for page 3 leaves the content at 0.
TEST_F(KvXScrollLayerTest, ZeroPageWidthWithoutParentDividesNothing) {
    KvXScrollLayer* loose = KvXScrollLayer::create();
    loose->setContentSize(eng::Size(300, 100));
    EXPECT_EQ(loose->getPageCount(), 1);
    EXPECT_EQ(loose->getPageIndex(-150), 0);
    loose->m_paging = true;
    loose->exactPagingTo(3);
    EXPECT_EQ(loose->getPositionX(), 0);
}

TEST_F(KvXScrollLayerTest, SetPageIndexReportsFirstAndDoesNotClamp) {
    m_pager->setPageIndex(7, false, 0);
    EXPECT_EQ(m_listener.pages, std::vector<int>{7});
    // There are only three pages, yet page 7 is taken as given and the content goes to -700.
    // Callers of this method have to pass a valid index themselves, unlike those of exactPagingTo.
    EXPECT_EQ(m_pager->getPositionX(), -700);
    EXPECT_EQ(m_listener.offsets, std::vector<float>{-700});

    m_listener.pages.clear();
    m_pager->setPageIndex(1, true, 0.3f);
    // No frame has run since the request, so the page is reported when the animation starts, not
    // when it ends.
    EXPECT_EQ(m_listener.pages, std::vector<int>{1});
    EXPECT_NE(m_pager->getActionByTag(KvXScrollLayer::kAnimationTag), nullptr);
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), -100);
    EXPECT_EQ(m_listener.animated, 1);
    // The animated form always ends with the call, even to the page it is on.
    m_pager->setPageIndex(1, true, 0.2f);
    run(0.2f);
    EXPECT_EQ(m_listener.animated, 2);
}

TEST_F(KvXScrollLayerTest, ExactPagingToClampsAndCallsTheEndOnlyOnAChange) {
    m_pager->exactPagingTo(9);
    EXPECT_EQ(m_listener.pages, std::vector<int>{2});
    // From 0 to -200 is 200 points, and at 1100 points per second that takes about 0.18 s.
    run(200.0f / 1100);
    EXPECT_EQ(m_pager->getPositionX(), -200);
    EXPECT_EQ(m_listener.animated, 1);
    m_pager->exactPagingTo(2);
    run(0.1f);
    // The pager already rests on page 2, so no end call comes. Code that waits for the call has to
    // allow for this; the animated setPageIndex does send it in the same situation.
    EXPECT_EQ(m_listener.animated, 1);
    m_pager->exactPagingTo(-4);
    run(0.2f);
    EXPECT_EQ(m_pager->getPositionX(), 0);
    EXPECT_EQ(m_listener.animated, 2);
}

TEST_F(KvXScrollLayerTest, ExactPagingFlickMovesOnePageFromWhereTheFingerWentDown) {
    // A fast release turns the page by its direction, a slow one by the nearest page. The first
    // flick shows the difference: it leaves the content at -100 - 50 = -150, which rounds to page
    // 1, yet it ends on page 2. The slow strokes end at -170, nearest to page 2, and at -140,
    // nearest to page 1.
    m_pager->m_exactPaging = true;
    struct Case {
        const char* name;
        int startPage;
        float from, to;
        double seconds;
        int endPage;
    } cases[] = {
        {"fast flick left goes forward", 1, 80, 30, 0.05, 2},
        {"fast flick right goes back", 1, 30, 80, 0.05, 0},
        {"fast flick left on the last page", 2, 80, 40, 0.05, 2},
        {"slow release past half a page lands on the next", 1, 90, 20, 1.0, 2},
        {"slow release short of half a page stays", 1, 90, 50, 1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pager->setPageIndex(c.startPage, false, 0);
        drag(c.from, c.to, c.seconds);
        run(0.3f);
        EXPECT_EQ(m_pager->getPositionX(), -100.0f * float(c.endPage));
        EXPECT_EQ(m_pager->getPageIndex(), c.endPage);
    }
}

TEST_F(KvXScrollLayerTest, SlowReleaseWithPagingSnapsToTheNearestPage) {
    m_pager->m_paging = true;
    drag(90, 20, 1.0); // to x = -70
    // The new page is set and reported at the release, before the snapping animation has run a
    // frame.
    EXPECT_EQ(m_pager->getCurrentPage(), 1);
    EXPECT_EQ(m_listener.pages, std::vector<int>{1});
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), -100);

    drag(90, 60, 1.0); // to x = -130
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), -100);
}

TEST_F(KvXScrollLayerTest, PulledPastAnEndFollowsAtHalfSpeedAndSpringsBack) {
    drag(20, 60, 1.0); // 10 points, then 30 at half speed
    // A move is halved only if the content is already past the end when it starts. The first 10
    // points begin at 0 and count in full, the other 30 add 15, which makes 25.
    EXPECT_EQ(m_pager->getPositionX(), 25);
    EXPECT_NE(m_pager->getActionByTag(KvXScrollLayer::kAnimationTag), nullptr);
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), 0);

    // Free scroller: a slow release inside the range stays where it is.
    drag(80, 40, 1.0);
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), -40);
}

TEST_F(KvXScrollLayerTest, OverscrollLimitHoldsTheContent) {
    // A limit of 0 allows no pull past either end, so both strokes leave the content exactly at 0
    // and at -200.
    m_pager->m_overscrollLimit = 0;
    drag(20, 80, 1.0);
    EXPECT_EQ(m_pager->getPositionX(), 0);
    m_pager->setPageIndex(2, false, 0);
    drag(80, 20, 1.0);
    EXPECT_EQ(m_pager->getPositionX(), -200);
}

TEST_F(KvXScrollLayerTest, FastReleaseGlidesAndStops) {
    // The wider content moves the right end to 100 - 2000 = -1900, far enough that the glide is
    // not cut short.
    m_pager->setContentSize(eng::Size(2000, 100));
    // The stroke has five moves 0.01 s apart. All 50 points count, but the time runs from the
    // first move to the release, 0.04 s, hence 50 / 0.04 = 1250.
    drag(90, 40, 0.05); // 1250 points per second: 50 points from the first move's start
    float released = m_pager->getPositionX();
    EXPECT_EQ(released, -50);
    EXPECT_TRUE(m_pager->isGliding());
    eng::TestKit::step(25);
    EXPECT_FALSE(m_pager->isGliding());
    // 20 frames losing 5 % of the starting speed each: 1250 x (1 + 0.95 + ... + 0.05) / 60.
    EXPECT_NEAR(m_pager->getPositionX(), released - 218.75f, 0.01f);
    EXPECT_LT(m_listener.offsets.back(), released);

    // A new touch stops a glide at once.
    drag(90, 40, 0.05);
    float at = m_pager->getPositionX();
    eng::TestKit::touchBegin(0, eng::Point(50, 50), m_time);
    eng::TestKit::step(5);
    EXPECT_EQ(m_pager->getPositionX(), at);
    eng::TestKit::touchEnd(0, eng::Point(50, 50), m_time + 0.1);
}

TEST_F(KvXScrollLayerTest, GlideWithPagingEndsOnAPage) {
    m_pager->setContentSize(eng::Size(2000, 100));
    m_pager->m_paging = true;
    drag(90, 40, 0.05);
    eng::TestKit::step(25);
    run(0.3f);
    EXPECT_FALSE(m_pager->isGliding());
    float x = m_pager->getPositionX();
    // A position left of -50 shows that the content went on after the release and did not fall
    // back to page 0. Which page it reaches is left open; it only has to rest exactly on one.
    EXPECT_LT(x, -50);
    EXPECT_EQ(x, -100.0f * float(m_pager->getPageIndex()));
    EXPECT_EQ(m_pager->getCurrentPage(), m_pager->getPageIndex());
}

TEST_F(KvXScrollLayerTest, DragOfMoreThanTwentyPointsCancelsThePressUnderneath) {
    auto* button = Korvane::KvUILayer::create();
    button->setContentSize(eng::Size(40, 40));
    button->setPosition(eng::Point(20, 20));
    PressRecorder press;
    button->setTouchDelegate(&press);
    m_pager->addChild(button);

    eng::TestKit::touchBegin(0, eng::Point(30, 30), 1.0);
    // The finger is 15 points from where it went down, short of the 20 needed, so the button keeps
    // its press and gets the click although the pager has already moved along.
    eng::TestKit::touchMove(0, eng::Point(45, 30), 1.1);
    EXPECT_EQ(press.cancels, 0);
    eng::TestKit::touchEnd(0, eng::Point(45, 30), 1.2);
    EXPECT_EQ(press.downs, 1);
    EXPECT_EQ(press.clicks, 1);
    run(0.3f); // the pager springs back from its 15 points past the left end

    eng::TestKit::touchBegin(0, eng::Point(30, 30), 2.0);
    eng::TestKit::touchMove(0, eng::Point(45, 30), 2.1);
    // This move is only 10 points, but the distance counts from the touch-down: 55 - 30 = 25, so
    // the pager takes over and the button's press is cancelled.
    eng::TestKit::touchMove(0, eng::Point(55, 30), 2.2);
    EXPECT_EQ(press.cancels, 1);
    eng::TestKit::touchEnd(0, eng::Point(55, 30), 2.3);
    EXPECT_EQ(press.clicks, 1);
    // The first 15 points start at the end and count in full; the next 10 start past it and count
    // half, so 15 + 5 = 20.
    EXPECT_EQ(m_pager->getPositionX(), 20); // the pager followed the finger past its left end
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), 0);
    button->setTouchDelegate(nullptr);
}

TEST_F(KvXScrollLayerTest, ScrollToClampsIntoTheContent) {
    m_pager->scrollTo(-500, false);
    // Here the target is held inside the content, so -500 becomes -200, the position at which the
    // right edges of content and frame meet.
    EXPECT_EQ(m_pager->getPositionX(), -200);
    EXPECT_EQ(m_listener.offsets.back(), -200);
    m_pager->scrollTo(0, true);
    run(0.3f);
    EXPECT_EQ(m_pager->getPositionX(), 0);
    m_pager->scrollToRight(false);
    EXPECT_EQ(m_pager->getPositionX(), -200);
}

TEST_F(KvXScrollLayerTest, ParallaxChildrenMoveAtTheirRatios) {
    auto* layer = Korvane::KvParallaxLayer::create();
    m_frame->addChild(layer);
    eng::Node* slow = eng::Node::create();
    slow->setPosition(eng::Point(10, 5));
    eng::Node* plain = eng::Node::create();
    plain->setPosition(eng::Point(3, 4));
    layer->addChild(slow, 0, eng::Point(0.5f, 1));
    layer->addChild(plain);

    layer->setPosition(eng::Point(-100, 0));
    // The child's own x makes up for the part of the layer's movement it should not follow: 10 +
    // 100 x (1 - 0.5) = 60. The other child was added without a ratio, so its x stays as it was
    // and it travels with the layer.
    EXPECT_EQ(slow->getPosition(), eng::Point(60, 5)); // on screen it moved 50, half the layer's 100
    EXPECT_EQ(plain->getPosition(), eng::Point(3, 4));
    layer->setOffsetX(slow, 20);
    // The offset replaces the starting x of 10 and the shift of 50 is added again, so x is 70.
    // getOffsetX returns the stored 20, not the current position.
    EXPECT_EQ(slow->getPositionX(), 70);
    EXPECT_EQ(layer->getOffsetX(slow), 20);
    EXPECT_EQ(layer->getOffsetX(plain), 3);
    layer->removeChild(slow, true);
    // Removing a child also drops its stored offset, and a node the layer holds no offset for
    // reads as 0.
    EXPECT_EQ(layer->getOffsetX(slow), 0);
    layer->setPosition(eng::Point(-50, 0));
    EXPECT_EQ(plain->getPosition(), eng::Point(3, 4));
}

} // namespace
