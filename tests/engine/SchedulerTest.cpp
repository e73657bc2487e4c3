/*
 * Drives the scheduler by hand, stepping whole frames of a chosen length and then looking at
 * counters and logs. The fixture puts a fresh scene on stage before each test, since schedules run
 * only for nodes on stage. The tests cover the order of per-frame updates, interval arithmetic,
 * changes made from within a running callback, and the pausing of single targets or of the whole
 * director.
 */
#include "engine/Scheduler.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
    }
    void TearDown() override { eng::TestKit::reset(); }

    eng::Scene* scene = nullptr;
};

// Separates the two kinds of callback: per-frame updates append the name to a shared log, which
// shows order, while scheduled selectors only count.
struct Ticker : eng::Node {
    Ticker(std::vector<std::string>* log, const char* name) : log(log), name(name) {}
    void update(float) override { log->push_back(name); }
    void tick(float) { ++ticks; }
    std::vector<std::string>* log;
    const char* name;
    int ticks = 0;
};

Ticker* ticker(eng::Node* parent, std::vector<std::string>* log, const char* name) {
    auto* t = new Ticker(log, name);
    // Hands the creator's reference to the pool, so that after the next drain the parent is what
    // keeps the ticker alive.
    t->autorelease();
    parent->addChild(t);
    return t;
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrder) {
    std::vector<std::string> log;
    ticker(scene, &log, "b0")->scheduleUpdate();
    ticker(scene, &log, "c5")->scheduleUpdateWithPriority(5);
    // Added third but runs first, because lower priorities go earlier; the two plain updates share
    // a priority and keep the order in which they were added.
    ticker(scene, &log, "a-1")->scheduleUpdateWithPriority(-1);
    ticker(scene, &log, "d0")->scheduleUpdate();
    eng::TestKit::step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a-1", "b0", "d0", "c5"}));
}

TEST_F(SchedulerTest, IntervalsRepeatsAndDelays) {
    std::vector<std::string> log;
    Ticker* every = ticker(scene, &log, "every");
    every->schedule(&Ticker::tick, 1.0f);
    eng::TestKit::step(59);
    EXPECT_EQ(every->ticks, 0);
    eng::TestKit::step(1);
    EXPECT_EQ(every->ticks, 1); // sixty frames of 1/60 s make one second
    eng::TestKit::step(60 * 9);
    EXPECT_EQ(every->ticks, 10);

    // Delay 0.5 s, then every 0.25 s, two repeats: three calls in all.
    Ticker* counted = ticker(scene, &log, "counted");
    // With frames of 0.25 s the first one is still inside the delay, the call at 0.5 s is the
    // first, and those at 0.75 s and 1.0 s are the two repeats. After that the schedule removes
    // itself.
    counted->schedule(&Ticker::tick, 0.25f, 2, 0.5f);
    eng::TestKit::step(1, 0.25f);
    EXPECT_EQ(counted->ticks, 0);
    eng::TestKit::step(1, 0.25f);
    EXPECT_EQ(counted->ticks, 1);
    eng::TestKit::step(10, 0.25f);
    EXPECT_EQ(counted->ticks, 3);
    EXPECT_FALSE(counted->isScheduled(&Ticker::tick));

    Ticker* once = ticker(scene, &log, "once");
    once->scheduleOnce(&Ticker::tick, 0);
    eng::TestKit::step(5);
    EXPECT_EQ(once->ticks, 1);
}

TEST_F(SchedulerTest, ChangesInsideCallbacksAreSafe) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    node->schedule(
        [&](float) {
            // The callback unschedules itself while it is running, so the scheduler has to keep
            // the function alive until it returns.
            log.push_back("first");
            // Adding during the pass waits for the next frame; removing a later one stops it now.
            node->schedule([&](float) { log.push_back("added"); }, "added");
            node->unschedule("second");
            node->unschedule("first");
        },
        "first");
    node->schedule([&](float) { log.push_back("second"); }, "second");
    eng::TestKit::step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    eng::TestKit::step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

    // A callback that removes its own node with clean-up, and a per-frame update added mid-pass.
    eng::Node* doomed = eng::Node::create();
    scene->addChild(doomed);
    int runs = 0;
    doomed->schedule(
        [&](float) {
            ++runs;
            // Removal takes away the schedule whose callback is executing; over the four frames
            // stepped below it must run just once.
            doomed->removeFromParent();
        },
        "die");
    std::vector<std::string> updates;
    Ticker* late = new Ticker(&updates, "late");
    late->autorelease();
    scene->addChild(late);
    // Interval, repeat and delay of zero give a single call in the next frame. The update it arms
    // misses that frame and runs in the three that follow.
    node->schedule([&](float) { late->scheduleUpdate(); }, "arm", 0, 0, 0);
    eng::TestKit::step(1);
    EXPECT_TRUE(updates.empty());
    eng::TestKit::step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(updates.size(), 3u);
}

TEST_F(SchedulerTest, PausedTargetsAndNodesOffStageDoNotRun) {
    std::vector<std::string> log;
    Ticker* t = ticker(scene, &log, "t");
    // An interval of zero means one call per frame, so the tick count equals the number of frames
    // run.
    t->schedule(&Ticker::tick, 0);
    t->scheduleUpdate();
    eng::Director::instance()->getScheduler()->pauseTarget(t);
    eng::TestKit::step(2);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_TRUE(log.empty());
    eng::Director::instance()->getScheduler()->resumeTarget(t);
    eng::TestKit::step(2);
    EXPECT_EQ(t->ticks, 2);

    // A node that is not on stage schedules paused.
    auto* off = new Ticker(&log, "off");
    off->schedule(&Ticker::tick, 0);
    eng::TestKit::step(2);
    EXPECT_EQ(off->ticks, 0);
    scene->addChild(off);
    eng::TestKit::step(2);
    EXPECT_EQ(off->ticks, 2);
    off->release();

    // The director's pause stops both schedules and actions.
    EXPECT_EQ(t->ticks, 6);
    eng::Director::instance()->pause();
    eng::TestKit::step(2);
    EXPECT_EQ(t->ticks, 6);
    eng::Director::instance()->resume();
    eng::TestKit::step(1);
    EXPECT_EQ(t->ticks, 7);
}

} // namespace
