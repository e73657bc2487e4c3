// The game's touch router on a real scene with injected touches: the front-most responder by its
// place in the scene graph, the minimum hit size, the release distance, bubbling to ancestors,
// take-over by a scroll view, hidden and detached responders, the depth limit, one finger at a
// time, a scene change under a held finger; and the event centre.
#include "frame/KvTouchHandler.h"
#include "frame/KvEventCenter.h"
#include "frame/KvEventObserver.h"
#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchEvent.h"
#include "frame/KvTouchResponder.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Korvane::KvEventCenter;
using Korvane::KvEventObserver;
using Korvane::KvTouchDelegate;
using Korvane::KvTouchEvent;
using Korvane::KvTouchHandler;
using Korvane::KvTouchResponder;

namespace {

// One log is shared by the probes and the event observers, so a test can compare the order of
// calls across several nodes. It outlives each test: the fixture empties it on both sides, and a
// plain TEST has to clear it itself.
std::vector<std::string> g_log;

// A touchable node that writes what it hears as "name:event" (with ":sender" naming the node
// passed in when it is another node).
class Probe : public eng::Node, public KvTouchResponder, public KvTouchDelegate {
public:
    // The rectangle is in the parent's coordinates, so a probe at (10, 10) in a panel at (100,
    // 100) starts at (110, 110) on the screen.
    static Probe* create(const std::string& name, eng::Rect rect, bool enabled = true) {
        auto* probe = new Probe(name);
        probe->setPosition(rect.origin);
        probe->setContentSize(rect.size);
        // The probe is its own delegate, so it logs its own touches as well as those bubbling up
        // from probes below it. A test that needs another delegate, or none, overwrites the field
        // after create().
        probe->m_touchDelegate = probe;
        probe->setIsTouchEnable(enabled);
        // The caller owns no reference. A test that adds the probe to no parent, or uses it after
        // its removal, must retain it.
        probe->autorelease();
        return probe;
    }

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override { note("down", node, event); }
    void onTouchUpInside(eng::Node* node, KvTouchEvent* event) override { note("inside", node, event); }
    void onTouchUpOutside(eng::Node* node, KvTouchEvent* event) override { note("outside", node, event); }
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override { note("up", node, event); }
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override {
        // The move is logged before the take-over, which is why "scroll:move:button" stands ahead
        // of "button:cancel:scroll" in the expected log.
        note("move", node, event);
        // A scroll view takes the touch over once the finger is 20 points away.
        if (m_scrolls && std::abs(event->getLocation().y - m_downAt.y) > 20)
            KvTouchHandler::sharedHandler()->cancelBeforeTouch();
    }
    void onTouchCancel(eng::Node* node) override {
        // The three forms keep apart a cancel without a sender, one naming this probe and one
        // naming another node, such as the scroll view that took over.
        std::string who = node == nullptr ? "null" : node == this ? "self" : nameOf(node);
        g_log.push_back(m_name + ":cancel:" + who);
    }

    bool m_scrolls = false;
    // Set on every "down" the probe hears, including one bubbled from a child, so a scroll view
    // measures a drag from where the finger landed on its button.
    eng::Point m_downAt;
    // The event's values are copied field by field, so a test can still read them after the
    // callback has returned.
    KvTouchEvent m_last;
    eng::Node* m_lastSender = nullptr;

private:
    // eng::Node is the first base and is therefore already constructed when this is handed to
    // KvTouchResponder.
    explicit Probe(std::string name) : KvTouchResponder(this), m_name(std::move(name)) {}
    static std::string nameOf(eng::Node* node) {
        // A null node or one that is not a Probe fails the cast and is logged as "?" instead of
        // being dereferenced.
        auto* probe = dynamic_cast<Probe*>(node);
        return probe ? probe->m_name : "?";
    }
    // Every callback but the cancel passes through here, so the start point, the copied event, the
    // sender and the log entry are set in one place.
    void note(const char* what, eng::Node* node, KvTouchEvent* event) {
        if (std::string(what) == "down") m_downAt = event->getLocation();
        m_last.m_location = event->getLocation();
        m_last.m_locationInNode = event->getLocationInNode();
        m_last.m_previousLocationInNode = event->getPreviousLocationInNode();
        m_last.m_time = event->getTime();
        m_lastSender = node;
        std::string entry = m_name + ":" + what;
        // The sender is added only when it is another node: a bare "panel:up" means the panel
        // itself was touched, "panel:up:front" that the touch came from front.
        if (node != this) entry += ":" + nameOf(node);
        g_log.push_back(entry);
    }

    std::string m_name;
};

using Log = std::vector<std::string>;

// Each test starts with a reset engine and an empty running scene. The second reset, in TearDown,
// keeps nodes and held fingers from reaching the next test.
class KvTouchHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        g_log.clear();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
    }
    void TearDown() override {
        eng::TestKit::reset();
        g_log.clear();
    }

    // Finger 0 goes down and up with no move between, so a tap's expected log holds no "move"
    // entry.
    static void tap(eng::Point down, eng::Point up) {
        eng::TestKit::touchBegin(0, down);
        eng::TestKit::touchEnd(0, up);
    }

    eng::Scene* scene = nullptr;
};

TEST_F(KvTouchHandlerTest, FrontMostResponderTakesTheTouchAndAncestorsHearItBubble) {
    Probe* panel = Probe::create("panel", eng::Rect(100, 100, 200, 100));
    Probe* back = Probe::create("back", eng::Rect(10, 10, 50, 50));
    Probe* front = Probe::create("front", eng::Rect(20, 20, 50, 50));
    scene->addChild(panel);
    panel->addChild(back);
    panel->addChild(front);

    // Overlap of the two buttons: the later child is in front.
    tap(eng::Point(140, 140), eng::Point(140, 140));
    EXPECT_EQ((Log{"front:down", "panel:down:front", "front:up", "panel:up:front", "front:inside"}), g_log);

    // Only the earlier button lies under the finger; the panel's own area goes to the panel.
    g_log.clear();
    // 112 is inside back, which starts at 110, but short of front, which starts at 120. The next
    // tap at (280, 180) is past both buttons and still within the panel's 100 to 300 by 100 to
    // 200.
    tap(eng::Point(112, 112), eng::Point(112, 112));
    tap(eng::Point(280, 180), eng::Point(280, 180));
    EXPECT_EQ((Log{"back:down", "panel:down:back", "back:up", "panel:up:back", "back:inside", "panel:down",
                   "panel:up", "panel:inside"}),
              g_log);

    // A higher z-order beats the order of arrival.
    g_log.clear();
    back->setZOrder(5);
    tap(eng::Point(140, 140), eng::Point(140, 140));
    // Only the first entry is compared, since it alone tells which button was chosen.
    EXPECT_EQ("back:down", g_log.front());
}

TEST_F(KvTouchHandlerTest, EventIsMeasuredFromEachReceiversScreenOrigin) {
    Probe* panel = Probe::create("panel", eng::Rect(100, 100, 200, 100));
    Probe* button = Probe::create("button", eng::Rect(30, 20, 50, 50));
    scene->addChild(panel);
    panel->addChild(button);

    // The button's screen origin is (130, 120), so the finger is at (10, 10) in it and at (40, 30)
    // in the panel, whose origin is (100, 100).
    eng::TestKit::touchBegin(0, eng::Point(140, 130), 77.5);
    EXPECT_EQ(eng::Point(10, 10), button->m_last.m_locationInNode);
    EXPECT_EQ(eng::Point(40, 30), panel->m_last.m_locationInNode);
    // The panel gets positions in its own coordinates, yet its sender is still the button that was
    // touched.
    EXPECT_EQ(button, panel->m_lastSender);
    EXPECT_DOUBLE_EQ(77.5, button->m_last.m_time);

    // Without a platform time stamp the engine clock gives the time.
    eng::TestKit::touchMove(0, eng::Point(145, 128));
    EXPECT_EQ(eng::Point(15, 8), button->m_last.m_locationInNode);
    // The previous position is in the receiver's coordinates too: it equals the (10, 10) of the
    // touch down, while the new one is (145 - 130, 128 - 120) = (15, 8).
    EXPECT_EQ(eng::Point(10, 10), button->m_last.m_previousLocationInNode);
    // The clock is read a second time here, so the comparison relies on it standing still since
    // the move.
    EXPECT_DOUBLE_EQ(eng::Clock::monotonic(), button->m_last.m_time);
    eng::TestKit::touchEnd(0, eng::Point(145, 128));
}

TEST_F(KvTouchHandlerTest, SmallResponderIsHitWithinTheMinimumSizeAboutItsCentre) {
    // 10 x 10 with its centre at (100, 100): hit within 87.5 .. 112.5 on both axes.
    Probe* button = Probe::create("b", eng::Rect(95, 95, 10, 10));
    scene->addChild(button);
    struct Case {
        eng::Point at;
        bool hit;
    };
    // (112, 112) is about 17 points from the centre and still hits, so the area is a square and
    // not a circle of radius 12.5. The misses lie just past its edges, at 113.5 and 86.5, and
    // beyond a corner at (87, 113).
    const Case cases[] = {{{100, 100}, true}, {{112, 100}, true},     {{100, 88}, true},
                          {{112, 112}, true}, {{113.5f, 100}, false}, {{100, 86.5f}, false},
                          {{87, 113}, false}};
    for (const Case& c : cases) {
        g_log.clear();
        tap(c.at, c.at);
        // A miss reaches no probe at all, so an empty log is the sign of it.
        EXPECT_EQ(c.hit, !g_log.empty()) << c.at.x << "," << c.at.y;
    }

    // A larger minimum widens the area; a node larger than the minimum keeps its own size.
    button->setMinSizeDown(eng::Size(60, 60));
    g_log.clear();
    tap(eng::Point(128, 100), eng::Point(128, 100));
    EXPECT_FALSE(g_log.empty());
}

TEST_F(KvTouchHandlerTest, ReleaseWithinTwentyPointsCountsAsInside) {
    Probe* button = Probe::create("b", eng::Rect(100, 100, 50, 50));
    scene->addChild(button);
    struct Case {
        eng::Point up;
        const char* verdict;
    };
    // The button covers 100 to 150 on both axes. A release at x = 165 is 15 past the edge and
    // counts as inside, 175 is 25 past and does not. (82, 168) is 18 away on each axis, over 25
    // along the diagonal, and still inside, so each axis is measured by itself.
    const Case cases[] = {{{165, 125}, "b:inside"}, {{175, 125}, "b:outside"}, {{125, 85}, "b:inside"},
                          {{125, 75}, "b:outside"}, {{82, 168}, "b:inside"},   {{125, 125}, "b:inside"}};
    for (const Case& c : cases) {
        g_log.clear();
        eng::TestKit::touchBegin(0, eng::Point(125, 125));
        eng::TestKit::touchMove(0, c.up);
        eng::TestKit::touchEnd(0, c.up);
        // The last case releases where the finger landed and still expects "b:move": a move to the
        // same point is passed on as well.
        EXPECT_EQ((Log{"b:down", "b:move", "b:up", c.verdict}), g_log) << c.up.x << "," << c.up.y;
    }
}

TEST_F(KvTouchHandlerTest, ScrollViewTakesOverADragFromTheButtonInside) {
    Probe* scroll = Probe::create("scroll", eng::Rect(50, 50, 200, 200));
    scroll->m_scrolls = true;
    // On the screen the button covers 100 to 160 by 100 to 140, so the drag starts on it at (130,
    // 120) and later leaves it upwards.
    Probe* button = Probe::create("button", eng::Rect(50, 50, 60, 40));
    scene->addChild(scroll);
    scroll->addChild(button);

    // A tap reaches the button and the scroll view; the button reports the click.
    tap(eng::Point(130, 120), eng::Point(130, 120));
    EXPECT_EQ((Log{"button:down", "scroll:down:button", "button:up", "scroll:up:button", "button:inside"}),
              g_log);

    // A drag of more than 20 points cancels the button and hands the rest to the scroll view.
    g_log.clear();
    eng::TestKit::touchBegin(0, eng::Point(130, 120));
    eng::TestKit::touchMove(0, eng::Point(130, 130));
    eng::TestKit::touchMove(0, eng::Point(130, 145));
    eng::TestKit::touchMove(0, eng::Point(130, 160));
    eng::TestKit::touchEnd(0, eng::Point(130, 160));
    // After the cancel the scroll view hears "move" and "up" without a sender, as the touched
    // responder itself. It gets no second "down", so it must be ready to go on from the one that
    // bubbled to it.
    EXPECT_EQ(
        (Log{"button:down", "scroll:down:button", "button:move", "scroll:move:button", "button:move",
             "scroll:move:button", "button:cancel:scroll", "scroll:move", "scroll:up", "scroll:inside"}),
        g_log);
    // The take-over puts the scroll view in the button's place, and the release must clear that
    // responder as well.
    EXPECT_EQ(nullptr, KvTouchHandler::sharedHandler()->getCurrentResponder());
}

TEST_F(KvTouchHandlerTest, HiddenOrDetachedRespondersNeverReceiveATouch) {
    eng::Node* holder = eng::Node::create();
    scene->addChild(holder);
    Probe* hidden = Probe::create("hidden", eng::Rect(0, 0, 100, 100));
    holder->addChild(hidden);
    // The flag is set on the parent only; hidden itself stays visible, so the router has to look
    // at the ancestors too.
    holder->setVisible(false);
    Probe* detached = Probe::create("detached", eng::Rect(0, 0, 100, 100));
    // It is never added to a parent, so this reference is what keeps it alive until the release()
    // at the end of the test.
    detached->retain();
    Probe* off = Probe::create("off", eng::Rect(0, 0, 100, 100), false);
    scene->addChild(off);

    // The hidden, detached and disabled probes all cover this point, so a single entry in the log
    // would mean that one of the three was accepted.
    tap(eng::Point(50, 50), eng::Point(50, 50));
    EXPECT_TRUE(g_log.empty());

    // Outside the window nothing is hit either, even inside a responder's rectangle.
    Probe* wide = Probe::create("wide", eng::Rect(-50, 0, 100, 100));
    scene->addChild(wide);
    tap(eng::Point(-10, 50), eng::Point(-10, 50));
    EXPECT_TRUE(g_log.empty());
    detached->release();
}

TEST_F(KvTouchHandlerTest, DepthLimitCountsTheNodeAndTheScene) {
    // scene + 14 plain nodes + the responder = 16 levels: reachable; one more level is not.
    auto chain = [&](int plainNodes, const std::string& name, float x) {
        eng::Node* parent = scene;
        for (int i = 0; i < plainNodes; ++i) {
            eng::Node* n = eng::Node::create();
            parent->addChild(n);
            parent = n;
        }
        parent->addChild(Probe::create(name, eng::Rect(x, 0, 40, 40)));
    };
    chain(14, "sixteen", 0);
    // The two probes lie apart, at x = 0 to 40 and 100 to 140, so neither can take the tap meant
    // for the other.
    chain(15, "seventeen", 100);

    tap(eng::Point(20, 20), eng::Point(20, 20));
    tap(eng::Point(120, 20), eng::Point(120, 20));
    EXPECT_EQ((Log{"sixteen:down", "sixteen:up", "sixteen:inside"}), g_log);
}

TEST_F(KvTouchHandlerTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    Probe* a = Probe::create("a", eng::Rect(0, 0, 100, 100));
    Probe* b = Probe::create("b", eng::Rect(200, 0, 100, 100));
    scene->addChild(a);
    scene->addChild(b);

    eng::TestKit::touchBegin(0, eng::Point(50, 50));
    // Finger 1 lands on b, which would log it if it were routed. Its end must not finish the touch
    // of finger 0 either, as a still expects its own "up" and "inside".
    eng::TestKit::touchBegin(1, eng::Point(250, 50));
    eng::TestKit::touchMove(1, eng::Point(260, 50));
    eng::TestKit::touchEnd(1, eng::Point(260, 50));
    eng::TestKit::touchEnd(0, eng::Point(50, 50));
    EXPECT_EQ((Log{"a:down", "a:up", "a:inside"}), g_log);
}

TEST_F(KvTouchHandlerTest, SceneChangeUnderAHeldFingerCancelsItAtTheNextTouch) {
    Probe* a = Probe::create("a", eng::Rect(0, 0, 100, 100));
    scene->addChild(a);
    eng::TestKit::touchBegin(0, eng::Point(50, 50));

    eng::Scene* next = eng::Scene::create();
    next->addChild(Probe::create("b", eng::Rect(0, 0, 100, 100)));
    // Changing the scene sends nothing to a by itself. The cancel comes with the next touch begin,
    // ahead of "b:down", and has no sender because no node took the touch over.
    eng::TestKit::runScene(next);
    eng::TestKit::touchBegin(1, eng::Point(50, 50));
    // The old finger's end belongs to the cancelled touch and leaves the new one alone.
    eng::TestKit::touchEnd(0, eng::Point(50, 50));
    eng::TestKit::touchMove(1, eng::Point(55, 50));
    eng::TestKit::touchEnd(1, eng::Point(55, 50));
    EXPECT_EQ((Log{"a:down", "a:cancel:null", "b:down", "b:move", "b:up", "b:inside"}), g_log);
}

TEST_F(KvTouchHandlerTest, AncestorsHearTheReleaseWhenTheTouchedResponderHasNoDelegate) {
    Probe* scroll = Probe::create("scroll", eng::Rect(0, 0, 200, 200));
    Probe* row = Probe::create("row", eng::Rect(0, 0, 200, 40));
    // The row is still the responder that is hit and named as sender, but has nobody to tell. The
    // scroll view hears "down" and "up" and no "inside", since the click belongs to the touched
    // responder only.
    row->m_touchDelegate = nullptr;
    scene->addChild(scroll);
    scroll->addChild(row);

    tap(eng::Point(50, 20), eng::Point(50, 20));
    EXPECT_EQ((Log{"scroll:down:row", "scroll:up:row"}), g_log);
}

TEST_F(KvTouchHandlerTest, PlatformCancelBubblesWithNoSender) {
    Probe* panel = Probe::create("panel", eng::Rect(0, 0, 200, 200));
    Probe* button = Probe::create("button", eng::Rect(0, 0, 50, 50));
    scene->addChild(panel);
    panel->addChild(button);
    eng::TestKit::touchBegin(0, eng::Point(20, 20));
    eng::TestKit::touchCancel(0, eng::Point(20, 20));
    // Both receivers get null, unlike a take-over, where the cancelled responder is given the node
    // that took the touch.
    EXPECT_EQ((Log{"button:down", "panel:down:button", "button:cancel:null", "panel:cancel:null"}), g_log);
    EXPECT_EQ(nullptr, KvTouchHandler::sharedHandler()->currentUITouch());
}

TEST_F(KvTouchHandlerTest, RespondersLeaveTheListWhenDisabledOrDestroyed) {
    KvTouchHandler* handler = KvTouchHandler::sharedHandler();
    // Counting the entries, not just looking for one, also shows a responder that was listed
    // twice.
    auto listed = [&](KvTouchResponder* r) {
        const auto& list = handler->getResponders();
        return std::count(list.begin(), list.end(), r);
    };
    Probe* probe = Probe::create("p", eng::Rect(0, 0, 10, 10));
    probe->retain();
    // create() has already enabled the probe, so this second call must not add another entry.
    probe->setIsTouchEnable(true);
    EXPECT_EQ(1, listed(probe));
    probe->setIsTouchEnable(false);
    EXPECT_EQ(0, listed(probe));
    probe->setIsTouchEnable(true);
    // The pointer is converted while the probe is alive. After its destruction only the stored
    // address is compared and never followed.
    KvTouchResponder* asResponder = probe;
    probe->release();
    eng::TestKit::step(1);
    EXPECT_EQ(0, listed(asResponder));
}

TEST_F(KvTouchHandlerTest, ClosingAListOfManyRowsKeepsTheOtherRespondersInOrder) {
    KvTouchHandler* handler = KvTouchHandler::sharedHandler();
    Probe* before = Probe::create("before", eng::Rect(0, 0, 480, 320));
    scene->addChild(before);
    eng::Node* list = eng::Node::create();
    scene->addChild(list);
    std::vector<Probe*> rows;
    for (int i = 0; i < 2000; ++i) {
        // Rows share ten places, 30 points apart. Row 1234 has i % 10 = 4 and covers y = 120 to
        // 150, so the later tap at y = 135 hits its middle.
        Probe* row = Probe::create("row" + std::to_string(i), eng::Rect(0, float(i % 10) * 30, 200, 30));
        list->addChild(row);
        rows.push_back(row);
    }
    Probe* after = Probe::create("after", eng::Rect(300, 0, 100, 100));
    scene->addChild(after);
    // Listed twice through the router alone: one removal leaves one occurrence.
    handler->addResponder(after);

    // Row by row from the front, all but one; then the list goes with that one.
    Probe* kept = rows[1234];
    // Removing in creation order takes entries from the front and middle of the router's list
    // while before and after must stay in it.
    for (Probe* row : rows) {
        if (row != kept) row->removeFromParent();
    }
    eng::TestKit::step(1);
    tap(eng::Point(50, 135), eng::Point(50, 135));
    // The full-screen probe before also lies under this point but is behind the row. Any removed
    // row still being routed would show up here.
    EXPECT_EQ((Log{"row1234:down", "row1234:up", "row1234:inside"}), g_log);
    list->removeFromParent();
    eng::TestKit::step(1);
    handler->removeResponder(after);

    std::vector<KvTouchResponder*> left;
    for (KvTouchResponder* responder : handler->getResponders()) {
        if (responder == before || responder == after) left.push_back(responder);
        // Removed rows must leave no null gaps behind, as callers walk this list directly.
        EXPECT_NE(nullptr, responder);
    }
    // One pointer each, in the order they were added: the second listing of after is gone and the
    // first remains.
    EXPECT_EQ((std::vector<KvTouchResponder*>{before, after}), left);
    g_log.clear();
    tap(eng::Point(350, 50), eng::Point(350, 50));
    EXPECT_EQ((Log{"after:down", "after:up", "after:inside"}), g_log);
}

TEST_F(KvTouchHandlerTest, NodeTouchedWhileItsScreenRemovesItSurvivesTheRelease) {
    // The panel's click handler takes the panel out of the scene: the release must still finish.
    struct Closer : public KvTouchDelegate {
        // "up" is sent before the inside or outside verdict, so the router still has work to do on
        // a button whose panel has just left the scene.
        void onTouchUp(eng::Node* node, KvTouchEvent*) override { node->getParent()->removeFromParent(); }
    } closer;
    eng::Node* panel = eng::Node::create();
    scene->addChild(panel);
    Probe* button = Probe::create("button", eng::Rect(0, 0, 50, 50));
    button->m_touchDelegate = &closer;
    panel->addChild(button);
    tap(eng::Point(20, 20), eng::Point(20, 20));
    // Zero children shows that the handler really ran; that the test gets this far shows that the
    // release was finished.
    EXPECT_EQ(0u, scene->getChildrenCount());
}

class CountingObserver : public KvEventObserver {
public:
    CountingObserver(std::string name, bool claims) : m_name(std::move(name)), m_claims(claims) {}
    // The return value decides whether the event goes on: true stops it at this observer. The log
    // entry holds the type in decimal and ":data" if a payload came with it.
    bool processSystemEvent(unsigned type, void* data) override {
        g_log.push_back(m_name + ":" + std::to_string(type) + (data ? ":data" : ""));
        return m_claims;
    }

private:
    std::string m_name;
    bool m_claims;
};

TEST(KvEventCenterTest, EventsReachObserversByBitsUntilOneClaimsThem) {
    g_log.clear();
    CountingObserver first("first", false), second("second", true), third("third", false);
    // Adding the same observer again merges the bits, 0x1 | 0x2 = 0x3, so it is called once per
    // event and not once per registration.
    KvEventCenter::addEventObserver(0x1, &first);
    KvEventCenter::addEventObserver(0x2, &first);
    KvEventCenter::addEventObserver(0x3, &second);
    KvEventCenter::addEventObserver(0x4 | 0x1, &third);
    EXPECT_EQ(0x3u, first.m_eventMask);

    int payload = 0;
    // third also listens for 0x1, but second claims the event before its turn. For 0x4 only third
    // is called; it claims nothing, so the result is false.
    EXPECT_TRUE(KvEventCenter::submitEvent(0x1, &payload));
    EXPECT_FALSE(KvEventCenter::submitEvent(0x4, nullptr));
    EXPECT_EQ((Log{"first:1:data", "second:1:data", "third:4"}), g_log);

    // Removing some bits keeps the observer; removing the last drops it.
    KvEventCenter::removeEventObserver(0x1, &first);
    EXPECT_TRUE(KvEventCenter::isListed(&first));
    KvEventCenter::removeEventObserver(0x2, &first);
    EXPECT_FALSE(KvEventCenter::isListed(&first));
    {
        // The observer goes out of scope while registered. The empty log after the next submit
        // shows that its destruction took it off the list.
        CountingObserver shortLived("short", true);
        KvEventCenter::addEventObserver(0x8, &shortLived);
    }
    g_log.clear();
    EXPECT_FALSE(KvEventCenter::submitEvent(0x8, nullptr));
    EXPECT_TRUE(g_log.empty());
    // The observers live on this test's stack while the centre's functions are static, so they are
    // taken out with every bit at once before the test ends.
    KvEventCenter::removeEventObserver(~0u, &second);
    KvEventCenter::removeEventObserver(~0u, &third);
}

} // namespace
