/*
 * Checks which delegates receive a touch, in what order, and what happens when the set of
 * delegates changes while a touch is being delivered. Probes write a line to a shared log for each
 * callback, so a test compares the whole sequence at once. TestKit plays the fingers, and one test
 * also goes through GLView to cover the conversion from platform pixels. The fixture owns one
 * reference to each probe it makes, apart from the one the dispatcher takes on registration.
 */
#include "engine/TouchDispatcher.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A delegate that is an engine object, so the dispatcher retains it while registered.
struct Probe : eng::Ref, eng::TouchDelegate {
    Probe(std::vector<std::string>* log, std::string name, bool claim)
        : log(log), name(std::move(name)), claim(claim) {}
    bool touchBegan(eng::Touch*, eng::Event*) override {
        log->push_back(name + ":began");
        // Runs while the dispatcher is still delivering the begin, which lets a test add, remove
        // or reset in the middle of a dispatch.
        if (onBegan) onBegan();
        return claim;
    }
    void touchMoved(eng::Touch*, eng::Event*) override { log->push_back(name + ":moved"); }
    void touchEnded(eng::Touch* touch, eng::Event*) override {
        log->push_back(name + ":ended");
        // Kept from the end callback, to show that the start location does not follow the finger.
        lastStart = touch->getStartLocation();
    }
    void touchCancelled(eng::Touch*, eng::Event*) override { log->push_back(name + ":cancelled"); }
    void touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) override {
        // The number is how many touches came in this one call, so a single finger gives
        // "all-began1".
        log->push_back(name + ":all-began" + std::to_string(touches.size()));
    }
    void touchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) override {
        log->push_back(name + ":all-ended" + std::to_string(touches.size()));
    }
    std::vector<std::string>* log;
    std::string name;
    bool claim;
    std::function<void()> onBegan;
    eng::Point lastStart;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override {
        // Gives up the fixture's own reference only. A probe that is still registered stays alive
        // through the dispatcher's reference.
        for (Probe* p : probes)
            p->release();
        eng::TestKit::reset();
    }
    Probe* probe(const std::string& name, bool claim) {
        // Probes are kept in the order they were made, and tests rely on it to find them by index:
        // in the first test probes[1] is p-5 and probes[3] is p0.
        probes.push_back(new Probe(&log, name, claim));
        return probes.back();
    }
    eng::TouchDispatcher* dispatcher() { return eng::Director::instance()->getTouchDispatcher(); }

    std::vector<std::string> log;
    std::vector<Probe*> probes;
};

// Lower priority numbers go first, whatever the order of registration: -5, 0, then 10. A claim
// alone does not stop the touch, so p-5 and p0 both see it. p0 also swallows, so neither p10 nor
// the standard delegate hears of it.
TEST_F(TouchDispatcherTest, TargetedByPriorityThenStandardWithLeftovers) {
    dispatcher()->addTargetedDelegate(probe("p10", false), 10, true);
    dispatcher()->addTargetedDelegate(probe("p-5", true), -5, false); // claims, does not swallow
    dispatcher()->addStandardDelegate(probe("std", false), 0);
    dispatcher()->addTargetedDelegate(probe("p0", true), 0, true); // claims and swallows
    eng::TestKit::touchBegin(1, eng::Point(10, 10));
    eng::TestKit::touchMove(1, eng::Point(20, 10));
    eng::TestKit::touchEnd(1, eng::Point(30, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"p-5:began", "p0:began", "p-5:moved", "p0:moved", "p-5:ended",
                                             "p0:ended"}));
    // The finger was lifted at (30, 10), yet the start is still where it went down.
    EXPECT_EQ(probes[1]->lastStart, eng::Point(10, 10));

    // Without the swallowing delegate, the touch goes on to p10 and the standard delegate.
    log.clear();
    dispatcher()->removeDelegate(probes[3]);
    eng::TestKit::touchBegin(2, eng::Point(10, 10));
    eng::TestKit::touchEnd(2, eng::Point(10, 10));
    // p10 is asked but returns false, so it gets no end. An unclaimed touch stays available, and
    // the standard delegate receives both its begin and its end.
    EXPECT_EQ(log, (std::vector<std::string>{"p-5:began", "p10:began", "std:all-began1", "p-5:ended",
                                             "std:all-ended1"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchWaitForItsEnd) {
    Probe* first = probe("first", true);
    Probe* late = probe("late", true);
    first->onBegan = [&] {
        // Priority -100 would put late ahead of first, so a begin in the log would show that the
        // addition took effect too early.
        dispatcher()->addTargetedDelegate(late, -100, true);
        dispatcher()->removeDelegate(first);
    };
    dispatcher()->addTargetedDelegate(first, 0, false);
    eng::TestKit::touchBegin(1, eng::Point(5, 5));
    // The delegate added during the begin did not get that begin; the removed one still gets its end.
    EXPECT_EQ(log, (std::vector<std::string>{"first:began"}));
    eng::TestKit::touchEnd(1, eng::Point(5, 5));
    // The log has not grown. The removal is done once the begin has been delivered, so first hears
    // nothing of the end, and late has no claim on a touch whose begin it missed.
    EXPECT_EQ(log, (std::vector<std::string>{"first:began"}));
    EXPECT_FALSE(dispatcher()->isRegistered(first));
    EXPECT_TRUE(dispatcher()->isRegistered(late));
    eng::TestKit::touchBegin(2, eng::Point(5, 5));
    EXPECT_EQ(log.back(), "late:began");
}

TEST_F(TouchDispatcherTest, AResetDuringADispatchWaitsForItsEnd) {
    Probe* p = probe("p", true);
    // The reset is asked for while the touch is being handed out. By the time touchBegin returns,
    // no active touch is left.
    p->onBegan = [&] { dispatcher()->resetTouches(); };
    dispatcher()->addTargetedDelegate(p, 0, true);
    dispatcher()->addStandardDelegate(probe("std", false), 0);
    eng::TestKit::touchBegin(1, eng::Point(5, 5));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
    eng::TestKit::touchEnd(1, eng::Point(5, 5)); // a forgotten finger
    // p swallowed the begin, so the standard delegate has no entry, and the end of a touch no
    // longer tracked reaches nobody.
    EXPECT_EQ(log, (std::vector<std::string>{"p:began"}));
}

TEST_F(TouchDispatcherTest, DelegatesAreRetainedWhileRegistered) {
    Probe* p = probe("p", true);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    dispatcher()->addTargetedDelegate(p, 0, true);
    dispatcher()->addTargetedDelegate(p, 0, true); // once only
    // One reference is the fixture's and one the dispatcher's. The repeated registration takes no
    // further reference, so a single removal brings the count back to 1.
    EXPECT_EQ(p->getReferenceCount(), 2u);
    dispatcher()->removeDelegate(p);
    EXPECT_EQ(p->getReferenceCount(), 1u);
}

TEST_F(TouchDispatcherTest, TouchesCarryIdsLocationsAndTimeStamps) {
    struct Recorder : eng::Ref, eng::TouchDelegate {
        // Claiming the touch is what brings the moves that are recorded here. The begin itself
        // records nothing.
        bool touchBegan(eng::Touch*, eng::Event*) override { return true; }
        void touchMoved(eng::Touch* t, eng::Event*) override {
            id = t->getID();
            previous = t->getPreviousLocation();
            location = t->getLocation();
            time = t->getTimestamp();
        }
        int id = 0;
        eng::Point previous, location;
        double time = 0;
    };
    auto* recorder = new Recorder();
    dispatcher()->addTargetedDelegate(recorder, 0, true);
    eng::TestKit::touchBegin(7, eng::Point(1, 2), 5.0);
    eng::TestKit::touchMove(7, eng::Point(3, 4), 5.25);
    EXPECT_EQ(recorder->id, 7);
    EXPECT_EQ(recorder->previous, eng::Point(1, 2));
    EXPECT_EQ(recorder->location, eng::Point(3, 4));
    EXPECT_DOUBLE_EQ(recorder->time, 5.25);
    EXPECT_EQ(dispatcher()->activeTouchCount(), 1u);
    eng::TestKit::touchCancel(7, eng::Point(3, 4));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);

    // The platform reports frame pixels from the top-left: 960 x 640 onto 480 x 320.
    int ids[] = {3};
    // Pixels are halved, 960 to 480 and 640 to 320, and y is turned to count from the bottom: x =
    // 200 / 2 = 100, y = 320 - 40 / 2 = 300.
    float xs[] = {200}, ys[] = {40};
    eng::GLView* view = eng::Director::instance()->getOpenGLView();
    view->handleTouchesBegin(1, ids, xs, ys);
    // The same position is sent again because the recorder stores locations on a move, not on a
    // begin.
    view->handleTouchesMove(1, ids, xs, ys);
    EXPECT_EQ(recorder->location, eng::Point(100, 300));
    view->handleTouchesEnd(1, ids, xs, ys);
    // The recorder is not in the probes list, so its creating reference is given up by hand. It is
    // still registered here, and the dispatcher holds its own reference.
    recorder->release();
}

TEST_F(TouchDispatcherTest, LayersRegisterWhileRunning) {
    struct TouchLayer : eng::Layer {
        bool touchBegan(eng::Touch*, eng::Event*) override {
            ++began;
            return true;
        }
        int began = 0;
    };
    auto* layer = new TouchLayer();
    layer->init();
    layer->autorelease();
    layer->setTouchMode(eng::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    // Enabling touch on a layer that is not yet in a running scene only records the wish.
    // Registration comes when the scene runs.
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    eng::TestKit::runScene(scene);
    EXPECT_TRUE(dispatcher()->isRegistered(layer));
    eng::TestKit::tap(eng::Point(1, 1));
    EXPECT_EQ(layer->began, 1);
    // Leaving the parent drops the parent's reference. This one keeps the layer alive for the
    // check after it.
    layer->retain();
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(layer));
    layer->release();
}

} // namespace
