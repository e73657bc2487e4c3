/*
 * Runs actions on a node in a live scene, steps the clock by hand and reads back position,
 * opacity, scale, rotation or a call log. The timing rule behind the numbers is that the first
 * step after runAction passes no time, however long that step is, so a timed action needs one step
 * more than its duration suggests. Beyond plain timing, the cases cover easing curves, parts
 * skipped by long frames, time carried between rounds, and the ways an action ends early: by tag,
 * by hand, or because its node leaves the scene.
 */
#include "engine/BezierBy.h"
#include "engine/CallFunc.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/EaseIn.h"
#include "engine/EaseInOut.h"
#include "engine/EaseOut.h"
#include "engine/EaseSineIn.h"
#include "engine/EaseSineInOut.h"
#include "engine/EaseSineOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Hide.h"
#include "engine/JumpBy.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/NodeRGBA.h"
#include "engine/RemoveSelf.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateTo.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/TestKit.h"
#include "engine/TintTo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// After SetUp the scene holds the node, so a test that takes the node out of the scene and still
// reads it must retain it first and release it afterwards.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        node = eng::NodeRGBA::create();
        scene->addChild(node);
    }
    void TearDown() override { eng::TestKit::reset(); }

    eng::Scene* scene = nullptr;
    eng::NodeRGBA* node = nullptr;
};

// Frames of 0.1 s: the run frame applies progress 0, and each later frame adds 0.1 s.
TEST_F(ActionTest, FirstStepSeesNoTimeAndZeroDurationFinishesAtOnce) {
    // The first step leaves x at 0. The second is 0.1 s into 0.3 s, so x = 30 / 3 = 10, and two
    // more reach the end, where the finished action is also dropped from the node.
    node->runAction(eng::MoveTo::create(0.3f, eng::Point(30, 0)));
    eng::TestKit::step(1, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    eng::TestKit::step(1, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    eng::TestKit::step(2, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // With no duration there is no progress-0 frame to wait for: the very first step sets the end
    // position and removes the action.
    node->runAction(eng::MoveTo::create(0, eng::Point(5, 5)));
    eng::TestKit::step(1, 0.1f);
    EXPECT_EQ(node->getPosition(), eng::Point(5, 5));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // At 60 frames per second an action of 0.3 s is done on its 19th step.
    node->runAction(eng::MoveBy::create(0.3f, eng::Point(10, 0)));
    // The first of these 18 steps passes no time, so only 17/60 = 0.283 s have gone by. The next
    // step brings 18/60 = 0.3 s and ends the move at 5 + 10 = 15.
    eng::TestKit::step(18);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    eng::TestKit::step(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
}

// One easing curve: wrap puts the easing around a given action, and the three numbers are the
// expected x at a quarter, half and three quarters of the time.
struct EaseCase {
    const char* name;
    std::function<eng::ActionInterval*(eng::ActionInterval*)> wrap;
    float at25, at50, at75;
};

TEST_F(ActionTest, EasingValuesAtChosenTimes) {
    // The square root of one half turns up at half time in several curves: 0.5^(1/2) for "out 2",
    // sin 45° for "sine out" and 1 - cos 45° for "sine in". The power curves raise time to the
    // rate, or to 1/rate for "out", e.g. 0.25^2 = 0.0625 gives 6.25 and 0.25^(1/3) = 0.62996 gives
    // 62.996.
    const float s = std::sqrt(0.5f);
    const std::vector<EaseCase> cases = {
        {"linear", [](eng::ActionInterval* a) { return a; }, 25, 50, 75},
        {"in 2", [](eng::ActionInterval* a) { return eng::EaseIn::create(a, 2); }, 6.25f, 25, 56.25f},
        {"out 2", [](eng::ActionInterval* a) { return eng::EaseOut::create(a, 2); }, 50, 100 * s, 86.6025f},
        {"out 3", [](eng::ActionInterval* a) { return eng::EaseOut::create(a, 3); }, 62.996f, 79.370f,
         90.856f},
        {"in 0.3", [](eng::ActionInterval* a) { return eng::EaseIn::create(a, 0.3f); }, 65.975f, 81.225f,
         91.731f},
        {"in-out 2", [](eng::ActionInterval* a) { return eng::EaseInOut::create(a, 2); }, 12.5f, 50, 87.5f},
        {"sine in", [](eng::ActionInterval* a) { return eng::EaseSineIn::create(a); }, 7.612f, 100 - 100 * s,
         61.732f},
        {"sine out", [](eng::ActionInterval* a) { return eng::EaseSineOut::create(a); }, 38.268f, 100 * s,
         92.388f},
        {"sine in-out", [](eng::ActionInterval* a) { return eng::EaseSineInOut::create(a); }, 14.645f, 50,
         85.355f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the node at x = 100. A relative move starts from where the node
        // stands, so without this the later cases would be off by 100.
        node->setPosition(0, 0);
        // A move of 100 points in one second makes x read as the eased progress in percent.
        node->runAction(c.wrap(eng::MoveBy::create(1, eng::Point(100, 0))));
        eng::TestKit::step(1, 0.25f); // progress 0
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            eng::TestKit::step(1, 0.25f);
            seen.push_back(node->getPositionX());
        }
        EXPECT_NEAR(seen[0], c.at25, 1e-2);
        EXPECT_NEAR(seen[1], c.at50, 1e-2);
        EXPECT_NEAR(seen[2], c.at75, 1e-2);
        // Whatever the curve does on the way, the full distance must be covered at the end.
        EXPECT_NEAR(seen[3], 100, 1e-3);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, IntervalActionsReachTheirEnds) {
    node->setOpacity(100);
    node->setScale(2);
    node->setRotation(350);
    // Four actions share one half second. Half way, opacity is 100 + 50 = 150, and scale is 2.5 on
    // its way from 2 to 2 * 1.5 = 3.
    node->runAction(
        eng::Spawn::create({eng::FadeTo::create(0.5f, 200), eng::ScaleBy::create(0.5f, 1.5f),
                            eng::RotateTo::create(0.5f, 10), eng::TintTo::create(0.5f, 0, 100, 200)}));
    eng::TestKit::step(1, 0.25f);
    eng::TestKit::step(1, 0.25f);
    EXPECT_EQ(node->getOpacity(), 150);
    EXPECT_FLOAT_EQ(node->getScale(), 2.5f);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3); // the short way: 350 -> 370
    eng::TestKit::step(1, 0.25f);
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    // The angle is left at 370 and not folded back to 10, so code that compares rotations must
    // allow for values beyond 360.
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
    EXPECT_EQ(node->getColor(), eng::Color3B(0, 100, 200));

    // Fades in and out start from the ends, not from the node's opacity.
    node->runAction(eng::FadeOut::create(1));
    eng::TestKit::step(1, 0.5f);
    // The node stood at 200 before, yet the progress-0 frame already writes 255.
    EXPECT_EQ(node->getOpacity(), 255);
    eng::TestKit::step(1, 0.5f);
    // Half of 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(node->getOpacity(), 127);

    // A jump peaks at half way; a Bézier ends at its end point.
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(eng::JumpBy::create(1, eng::Point(100, 0), 40, 1));
    eng::TestKit::step(1, 0.5f);
    eng::TestKit::step(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 40);
    eng::TestKit::step(1, 0.5f);
    EXPECT_EQ(node->getPosition(), eng::Point(100, 0));
    // The points are offsets from the node's position, the first being the end point: from (100,
    // 0) the curve ends at (110, 20).
    eng::BezierConfig curve{eng::Point(10, 20), eng::Point(0, 40), eng::Point(10, 40)};
    node->runAction(eng::BezierBy::create(0.2f, curve));
    eng::TestKit::step(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-4);
}

// Two relative moves on one node must add up. If each wrote its own start plus its own offset, the
// one applied last would wipe out the other's share and one coordinate would stay at 0.
TEST_F(ActionTest, ConcurrentMovesStack) {
    node->runAction(eng::MoveBy::create(1, eng::Point(100, 0)));
    node->runAction(eng::MoveBy::create(1, eng::Point(0, 50)));
    eng::TestKit::step(1, 0.5f);
    eng::TestKit::step(2, 0.5f);
    EXPECT_EQ(node->getPosition(), eng::Point(100, 50));
}

TEST_F(ActionTest, SequenceRunsEachPartOnceEvenWhenAFrameJumpsOverThem) {
    std::vector<std::string> log;
    auto note = [&log](const char* text) {
        return eng::CallFunc::create([&log, text] { log.push_back(text); });
    };
    node->runAction(
        eng::Sequence::create({note("a"), eng::DelayTime::create(0.1f), note("b"), eng::Hide::create(),
                               eng::DelayTime::create(0.1f), note("c"), eng::Show::create(), note("d")}));
    // The part without duration at the head runs on the progress-0 frame; the delay behind it
    // holds back the rest.
    eng::TestKit::step(1, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // This frame is far longer than the 0.2 s of both delays, so the parts left over all fall into
    // it. They must still run once each and in order; Show coming after Hide is what leaves the
    // node visible.
    eng::TestKit::step(1, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    int calls = 0;
    node->runAction(eng::Repeat::create(eng::CallFunc::create([&calls] { ++calls; }), 3));
    // Rounds without duration do not wait for a frame each: all three calls come in the first
    // step.
    eng::TestKit::step(1);
    EXPECT_EQ(calls, 3);
    node->runAction(eng::Repeat::create(
        eng::Sequence::create({eng::DelayTime::create(0.1f), eng::CallFunc::create([&calls] { ++calls; })}),
        2));
    // No time passes here despite the 0.05. The next step reaches 0.15 s, past the first round's
    // end at 0.1 s, and the last one reaches 0.25 s, past the second's at 0.2 s.
    eng::TestKit::step(1, 0.05f);
    eng::TestKit::step(1, 0.15f);
    EXPECT_EQ(calls, 4);
    eng::TestKit::step(1, 0.1f);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftOverTime) {
    int rounds = 0;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::MoveBy::create(0.25f, eng::Point(1, 0)), eng::CallFunc::create([&rounds] { ++rounds; })})));
    eng::TestKit::step(1, 0.1f);
    // A round lasts 0.25 s but frames last 0.1 s, so the first round ends 0.05 s into a frame.
    // That rest counts towards the next round, which fits four rounds into the second; if it were
    // dropped, a round would take 0.3 s and three at most would fit.
    eng::TestKit::step(10, 0.1f); // one second
    EXPECT_EQ(rounds, 4);
    node->stopAllActions();
    eng::TestKit::step(10, 0.1f);
    EXPECT_EQ(rounds, 4);
}

TEST_F(ActionTest, SequenceThatRemovesItsTargetEndsThere) {
    int after = 0;
    // RemoveSelf makes the scene let go of the node, and the checks below still read it.
    node->retain();
    node->runAction(eng::Sequence::create(
        {eng::MoveBy::create(0.1f, eng::Point(10, 0)), eng::RemoveSelf::create(),
         eng::CallFunc::create([&after] { ++after; }), eng::MoveBy::create(0.1f, eng::Point(10, 0))}));
    eng::TestKit::step(1, 0.1f);
    // The move ends and RemoveSelf runs within this one step. Removal stops the node's actions, so
    // the sequence must not go on to the call and the second move, which would otherwise follow at
    // once.
    eng::TestKit::step(1, 0.1f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();

    // A call that drops the last owner of its own node: the node lives until its step returns.
    eng::NodeRGBA* other = eng::NodeRGBA::create();
    scene->addChild(other);
    bool reached = false;
    other->runAction(
        eng::Sequence::create({eng::CallFuncN::create([](eng::Node* n) { n->removeFromParent(); }),
                               eng::CallFunc::create([&reached] { reached = true; })}));
    eng::TestKit::step(2);
    EXPECT_FALSE(reached);
    // Both nodes are gone by now: the fixture's through RemoveSelf, this one through its own call.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, TagsPauseAndCleanup) {
    eng::Action* move = node->runAction(eng::MoveBy::create(1, eng::Point(100, 0)));
    move->setTag(105);
    EXPECT_EQ(node->getActionByTag(105), move);
    node->stopActionByTag(105);
    EXPECT_EQ(node->getActionByTag(105), nullptr);

    node->runAction(eng::MoveBy::create(1, eng::Point(100, 0)));
    eng::TestKit::step(1, 0.5f);
    node->pauseSchedulerAndActions();
    // Time spent paused is not made up later: the step after resuming counts 0.5 s, giving 50,
    // where a clock that ran on would give 100.
    eng::TestKit::step(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    node->resumeSchedulerAndActions();
    eng::TestKit::step(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    // Keeps the node alive after the scene lets go, so that its action count can be read.
    node->retain();
    node->removeFromParent(); // clean-up stops it
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

// A stopped action no longer knows its target; the manager still finds it when asked to remove it.
TEST_F(ActionTest, AnActionStoppedByHandIsStillRemovedByItsNode) {
    eng::Action* move = node->runAction(eng::MoveBy::create(10, eng::Point(100, 0)));
    node->runAction(eng::FadeTo::create(10, 0));
    // Stopping the action directly clears its target but does not take it off the node's list;
    // stopAction below does that, leaving just the fade.
    move->stop();
    EXPECT_EQ(move->getTarget(), nullptr);
    node->stopAction(move);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    eng::TestKit::step(2, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    // One tenth of the fade takes 25.5 from 255; the 229.5 left is cut to 229.
    EXPECT_EQ(node->getOpacity(), 229); // the fade runs on: 1 s of 10
}

TEST_F(ActionTest, ClonesAndReverses) {
    auto* move = eng::MoveBy::create(1, eng::Point(10, 5));
    eng::Sequence* there = eng::Sequence::create({move, eng::DelayTime::create(0.5f)});
    // The reverse swaps the order as well as the direction: first the 0.5 s delay, then the move
    // by (-10, -5).
    eng::Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    back->retain(); // outlives the frames below, which drain the pool
    EXPECT_FLOAT_EQ(back->getDuration(), 1.5f);
    // A clone runs here, so the original stays unused. It carries the node to (10, 5), from where
    // the reverse must bring it back to the origin.
    node->runAction(there->clone());
    eng::TestKit::step(1);
    eng::TestKit::step(2, 1);
    node->runAction(back);
    // The running action is now held by the node's side, so the test's own hold can go.
    back->release();
    eng::TestKit::step(1);
    eng::TestKit::step(2, 1);
    EXPECT_EQ(node->getPosition(), eng::Point(0, 0));
    EXPECT_NE(eng::FadeIn::create(1)->reverse(), nullptr);
    // A MoveTo knows its destination but not where it will start, so it has no reverse and callers
    // must expect null.
    EXPECT_EQ(eng::MoveTo::create(1, eng::Point())->reverse(), nullptr);
}

} // namespace
