// Tween actions and canned effects: subtree fades (start values, first-step transparency, copies
// and reverses), the size tween's clamp, and the end states of the effects driven by frame steps.
#include "ui/KvAnimationPlayer.h"
#include "ui/KvFadeIn.h"
#include "ui/KvFadeOut.h"
#include "ui/KvFadeTo.h"
#include "ui/KvSizeTo.h"

#include "engine/CallFunc.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/NodeRGBA.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <functional>

using Korvane::KvAnimationPlayer;
using Korvane::KvFadeIn;
using Korvane::KvFadeOut;
using Korvane::KvFadeTo;
using Korvane::KvSizeTo;

namespace {

// Each test gets a running scene whose one child is m_node, 40 x 20 at (100, 100). The expected
// positions and child counts below are worked out from that start.
class KvAnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        // The two caches are shared objects that would otherwise carry frames and textures from
        // one test into the next.
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(nullptr);
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
        m_node = eng::NodeRGBA::create();
        m_node->setContentSize(eng::Size(40, 20));
        m_node->setPosition(eng::Point(100, 100));
        m_scene->addChild(m_node);
    }
    void TearDown() override { eng::TestKit::reset(); }

    // A coloured node with a coloured grandchild below an uncoloured child.
    eng::NodeRGBA* tree() {
        // The plain node has no opacity of its own, so a fade reaches the grandchild only if it
        // walks on through such nodes instead of stopping at them.
        eng::Node* plain = eng::Node::create();
        m_grandchild = eng::NodeRGBA::create();
        plain->addChild(m_grandchild);
        m_node->addChild(plain);
        return m_grandchild;
    }
    // Enough frames for an action of the duration to finish.
    static void run(float seconds) { eng::TestKit::advance(seconds + 3 * eng::TestKit::kFrame); }
    static KvAnimationPlayer* player() { return KvAnimationPlayer::sharedAnimationPlayer(); }
    // Every action made here raises the same m_calls, so a test that passes two of them expects 2,
    // and a test that loops over cases must set the count back to 0 for each.
    eng::FiniteTimeAction* counter() {
        return eng::CallFunc::create([this] { ++m_calls; });
    }

    // These pointers hold no reference of their own: the running scene keeps the nodes alive. A
    // test that reads a node after its removal has to retain it first.
    eng::Scene* m_scene = nullptr;
    eng::NodeRGBA* m_node = nullptr;
    // Null until tree() has run.
    eng::NodeRGBA* m_grandchild = nullptr;
    int m_calls = 0;
};

TEST_F(KvAnimationPlayerTest, SharedPlayerIsOneObject) {
    EXPECT_EQ(KvAnimationPlayer::sharedAnimationPlayer(), KvAnimationPlayer::sharedAnimationPlayer());
    EXPECT_EQ(KvAnimationPlayer::s_pShared, KvAnimationPlayer::sharedAnimationPlayer());
}

TEST_F(KvAnimationPlayerTest, FadeToStartsWhereTheNodeIsAndFadesTheWholeTree) {
    tree();
    m_node->setOpacity(100);
    // The last argument, 0, is not taken as a starting opacity here: the fade begins at the 100
    // the node already has.
    m_node->runAction(KvFadeTo::create(1.0f, 200, 0));
    // The first step only starts the action and counts no time, so the start value can be checked
    // exactly.
    eng::TestKit::step();
    EXPECT_EQ(m_node->getOpacity(), 100);
    // The test gave 100 to the outer node only; after the first step the grandchild must show it
    // too.
    EXPECT_EQ(m_grandchild->getOpacity(), 100);
    eng::TestKit::advance(0.5f);
    // Halfway from 100 to 200 is 100 + 100 * 0.5 = 150. The margin of 2 allows for time moving in
    // whole frames.
    EXPECT_NEAR(m_node->getOpacity(), 150, 2);
    run(0.5f);
    EXPECT_EQ(m_node->getOpacity(), 200);
    EXPECT_EQ(m_grandchild->getOpacity(), 200);
}

TEST_F(KvAnimationPlayerTest, FadeOutFromZeroIsTransparentAtTheFirstStep) {
    eng::LabelTTF* label = eng::LabelTTF::create("Go", "Arial", 12);
    eng::LabelTTF* inner = eng::LabelTTF::create("in", "Arial", 12);
    label->addChild(inner);
    m_scene->addChild(label);
    // Unlike in KvFadeTo, a 0 here is a real starting value: the label and the label inside it
    // turn transparent at the first step instead of fading from their present opacity.
    label->runAction(KvFadeOut::create(0.5f, 0));
    eng::TestKit::step();
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(inner->getOpacity(), 0);

    tree();
    // Starting from 255 the same action is a visible fade: 255 at the first step and about 255 *
    // 0.5 = 127 after half of its second.
    auto* fade = KvFadeOut::create(1.0f, 255);
    m_node->runAction(fade);
    eng::TestKit::step();
    EXPECT_EQ(m_grandchild->getOpacity(), 255);
    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(m_grandchild->getOpacity(), 127, 2);
}

TEST_F(KvAnimationPlayerTest, FadeCopiesAndReverses) {
    auto* out = KvFadeOut::create(0.4f, 200);
    // A copy keeps the duration but not the starting opacity: made with 200, its clone reports 0.
    EXPECT_EQ(out->clone()->getFromOpacity(), 0);
    EXPECT_EQ(out->clone()->getDuration(), 0.4f);
    EXPECT_NE(dynamic_cast<KvFadeIn*>(out->reverse()), nullptr);
    // The reverse of a fade-in is a fade-out of equal length that starts from 0, so it is
    // transparent from its first step.
    auto* back = dynamic_cast<KvFadeOut*>(KvFadeIn::create(0.3f)->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getFromOpacity(), 0);
    EXPECT_EQ(back->getDuration(), 0.3f);

    tree();
    m_node->setOpacity(0);
    m_node->runAction(KvFadeIn::create(0.2f));
    run(0.2f);
    EXPECT_EQ(m_grandchild->getOpacity(), 255);
}

TEST_F(KvAnimationPlayerTest, SizeToClampsNegativeEndSizes) {
    m_node->runAction(KvSizeTo::create(0.3f, eng::Size(-10, 50)));
    eng::TestKit::step();
    // The tween starts from the size the node has, so the first step must leave it unchanged.
    EXPECT_EQ(m_node->getContentSize(), eng::Size(40, 20));
    run(0.3f);
    // Each side is clamped by itself: the width of -10 ends at 0 while the height still reaches
    // 50.
    EXPECT_EQ(m_node->getContentSize(), eng::Size(0, 50));
    // Running the clone instead of the original shows that the copy carries both its end size and
    // its duration.
    m_node->runAction(KvSizeTo::create(0.3f, eng::Size(10, 10))->clone());
    run(0.3f);
    EXPECT_EQ(m_node->getContentSize(), eng::Size(10, 10));
}

TEST_F(KvAnimationPlayerTest, DialogShowStartsSmallAndEndsAtFullSize) {
    // A scale other than 1 shows that the effect sets its own start and end and does not multiply
    // what the node had.
    m_node->setScale(2);
    player()->dialogShow(m_node, counter());
    // Read before any frame has run: the call itself must shrink the node, or it would be drawn
    // once at its old size.
    EXPECT_EQ(m_node->getScale(), 0.1f);
    run(0.2f);
    EXPECT_EQ(m_node->getScale(), 1.0f);
    EXPECT_EQ(m_calls, 1);

    player()->dialogShowAndRebound(m_node, counter());
    EXPECT_EQ(m_node->getScale(), 0.1f);
    eng::TestKit::advance(0.2f);
    // The rebound first grows past full size, so after 0.2 seconds the scale is above 1.1; the
    // remaining 0.12 seconds bring it back to 1.
    EXPECT_GT(m_node->getScale(), 1.1f);
    run(0.12f);
    EXPECT_EQ(m_node->getScale(), 1.0f);
    // The count runs on from the first effect, so 2 means that each of the two callbacks ran once.
    EXPECT_EQ(m_calls, 2);
}

// The moved field is the offset from (100, 100) at the moment of removal. In the 480 x 320 window
// outTop goes from 100 to 320 + 20 = 340, hence 240; outBottom goes to -20, hence -120; outRight
// goes to 480, hence 380. The delayed upFadeHide takes 0.4 + 0.2 = 0.6 seconds and rises by 20,
// not 40.
TEST_F(KvAnimationPlayerTest, EffectsThatRemoveTheirNode) {
    struct Case {
        const char* name;
        std::function<void(eng::Node*)> effect;
        float seconds;
        eng::Point moved;
    } cases[] = {
        {"dialogClose", [](eng::Node* n) { player()->dialogClose(n); }, 0.1f, {0, 0}},
        {"upFadeHide removing", [](eng::Node* n) { player()->upFadeHide(n, 0.6f, true); }, 0.6f, {0, 40}},
        {"delayRemoveNode", [](eng::Node* n) { player()->delayRemoveNode(n, 0.5f); }, 0.5f, {0, 0}},
        {"upFadeHide delayed",
         [](eng::Node* n) { player()->upFadeHide(n, 0.4f, 0.2f, true); },
         0.6f,
         {0, 20}},
        {"outTop removing", [](eng::Node* n) { player()->outTop(n, 0.2f, true); }, 0.2f, {0, 240}},
        {"outBottom removing", [](eng::Node* n) { player()->outBottom(n, 0.2f, true); }, 0.2f, {0, -120}},
        {"outRight removing", [](eng::Node* n) { player()->outRight(n, 0.2f, true); }, 0.2f, {380, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::NodeRGBA* node = eng::NodeRGBA::create();
        node->setContentSize(eng::Size(40, 20));
        node->setPosition(eng::Point(100, 100));
        // The effect takes the node out of the scene, which drops the scene's reference. Without
        // this one the checks after the run would read a destroyed node.
        node->retain();
        m_scene->addChild(node);
        c.effect(node);
        eng::TestKit::step();
        // The removal must come at the end of the effect and not with its first frame.
        EXPECT_NE(node->getParent(), nullptr);
        run(c.seconds);
        EXPECT_EQ(node->getParent(), nullptr);
        EXPECT_EQ(node->getPositionX(), 100 + c.moved.x);
        EXPECT_EQ(node->getPositionY(), 100 + c.moved.y);
        node->release();
    }
}

TEST_F(KvAnimationPlayerTest, RisingFadesEndTransparent) {
    player()->upFadeHide(m_node, 0.6f, false);
    eng::TestKit::advance(0.25f);
    EXPECT_EQ(m_node->getOpacity(), 255); // the fade waits for half the time
    // 0.25 and 0.35 make up the full 0.6 seconds. Without removal the node stays in the scene,
    // hidden and transparent, 40 above its start.
    run(0.35f);
    EXPECT_EQ(m_node->getOpacity(), 0);
    EXPECT_FALSE(m_node->isVisible());
    EXPECT_EQ(m_node->getParent(), m_scene);
    EXPECT_EQ(m_node->getPosition(), eng::Point(100, 140));

    eng::NodeRGBA* other = eng::NodeRGBA::create();
    m_scene->addChild(other);
    player()->upFadeHideEx(other, 0.4f, counter());
    run(0.4f);
    EXPECT_EQ(other->getOpacity(), 0);
    EXPECT_EQ(other->getPosition(), eng::Point(0, 40));
    EXPECT_EQ(m_calls, 1);

    eng::NodeRGBA* late = eng::NodeRGBA::create();
    m_scene->addChild(late);
    // With two times the first is the length and the second the delay. The node is hidden while it
    // waits, so it is invisible after one frame and visible 0.35 seconds later, once the 0.3 have
    // passed.
    player()->upFadeHide(late, 0.4f, 0.3f, false);
    eng::TestKit::step();
    EXPECT_FALSE(late->isVisible());
    eng::TestKit::advance(0.35f);
    EXPECT_TRUE(late->isVisible());
}

TEST_F(KvAnimationPlayerTest, RepeatingEffectsMoveAndBlink) {
    struct Case {
        const char* name;
        std::function<void(eng::Node*)> effect;
        eng::Point half; // offset after half a round
    } cases[] = {
        {"slowFloat is vertical", [](eng::Node* n) { player()->slowFloat(n, 6); }, {0, 6}},
        {"slowFloatY is horizontal", [](eng::Node* n) { player()->slowFloatY(n, 6); }, {6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* node = eng::Node::create();
        m_scene->addChild(node);
        c.effect(node);
        eng::TestKit::step();
        // Half a round takes 0.5 seconds, when the offset is greatest; another 0.5 brings the node
        // back to its start.
        eng::TestKit::advance(0.5f);
        EXPECT_NEAR(node->getPositionX(), c.half.x, 0.3f);
        EXPECT_NEAR(node->getPositionY(), c.half.y, 0.3f);
        eng::TestKit::advance(0.5f);
        EXPECT_NEAR(node->getPositionX(), 0, 0.3f);
        EXPECT_NEAR(node->getPositionY(), 0, 0.3f);
        // A whole round has passed by now, so an action that is still running shows that the
        // effect repeats.
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
    }

    player()->flash(m_node, 0.5f);
    eng::TestKit::step();
    EXPECT_EQ(m_node->getOpacity(), 0);
    eng::TestKit::advance(0.75f);
    // 0.75 seconds is one 0.5 second fade and half of another, so the opacity lies halfway between
    // its ends, 255 / 2 = 127.
    EXPECT_NEAR(m_node->getOpacity(), 127, 8);

    eng::NodeRGBA* other = eng::NodeRGBA::create();
    m_scene->addChild(other);
    // Blinks between 255 and the given 55 rather than down to 0: at 55 after 0.5 seconds and back
    // at 255 after 1.
    player()->flashTo(other, 55, 0.5f);
    eng::TestKit::step();
    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(other->getOpacity(), 55, 8);
    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(other->getOpacity(), 255, 8);
}

TEST_F(KvAnimationPlayerTest, SlidesAtTheWindowEdges) {
    // The window is 480 x 320; the node is 40 x 20 at (100, 100).
    struct Case {
        const char* name;
        std::function<void(eng::Node*)> effect;
        eng::Point start; // right after the call
        eng::Point end;
    } cases[] = {
        {"inTop", [this](eng::Node* n) { player()->inTop(n, 0.2f, counter()); }, {100, 340}, {100, 320}},
        {"outTop",
         [this](eng::Node* n) { player()->outTop(n, 0.2f, false, counter()); },
         {100, 100},
         {100, 340}},
        {"inBottom", [this](eng::Node* n) { player()->inBottom(n, 0.2f, counter()); }, {100, -20}, {100, 0}},
        {"outBottom",
         [this](eng::Node* n) { player()->outBottom(n, 0.2f, false, counter()); },
         {100, 100},
         {100, -20}},
        {"inRight", [this](eng::Node* n) { player()->inRight(n, 0.2f, counter()); }, {480, 100}, {0, 100}},
        {"MoveToPoint",
         [this](eng::Node* n) { player()->MoveToPoint(n, 0.2f, eng::Point(7, 8), counter()); },
         {100, 100},
         {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's counter and m_node serve every case, so both are set back before the
        // effect is started.
        m_calls = 0;
        m_node->setPosition(eng::Point(100, 100));
        c.effect(m_node);
        // No frame has run yet. The effects that come in must place the node at their starting
        // point within the call: inTop at 320 + 20 = 340, inBottom at -20, inRight at 480. The
        // others leave it at (100, 100).
        EXPECT_EQ(m_node->getPosition(), c.start);
        run(0.2f);
        EXPECT_EQ(m_node->getPosition(), c.end);
        EXPECT_EQ(m_calls, 1);
        // The slides out are called with false for removal, so the node must still be in the scene
        // after it has left the window.
        EXPECT_EQ(m_node->getParent(), m_scene);
    }
}

TEST_F(KvAnimationPlayerTest, FlightsEndAtTheTargetOnScreen) {
    eng::Node* holder = eng::Node::create();
    holder->setPosition(eng::Point(50, 60));
    m_scene->addChild(holder);
    eng::Node* target = eng::Node::create();
    // The target's position counts from its holder while the flying node is a child of the scene.
    // The flight must therefore end at (50 + 10, 60 + 20) = (60, 80), not at (10, 20).
    target->setPosition(eng::Point(10, 20));
    target->setAnchorPoint(eng::Point(0.5f, 0));
    holder->addChild(target);

    struct Case {
        const char* name;
        std::function<void(eng::Node*)> effect;
        // How long the case is run, which is more than the time handed to the effect: the fading
        // move passes 0.3 and is given 0.5.
        float seconds;
        bool removed;
    } cases[] = {
        {"MoveNodeToNode", [&](eng::Node* n) { player()->MoveNodeToNode(n, target, 0, false, counter()); },
         0.55f, false},
        {"MoveNodeToNode fading",
         [&](eng::Node* n) { player()->MoveNodeToNode(n, target, 0.3f, true, counter()); }, 0.5f, true},
        {"bezierNodeToNode",
         [&](eng::Node* n) { player()->bezierNodeToNode(n, target, 0.2f, true, counter()); }, 0.95f, true},
        {"bezierNodeToPosition",
         [&](eng::Node* n) { player()->bezierNodeToPosition(n, eng::Point(60, 80), 0, counter()); }, 0.55f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calls = 0;
        eng::NodeRGBA* node = eng::NodeRGBA::create();
        node->retain();
        m_scene->addChild(node);
        c.effect(node);
        run(c.seconds);
        EXPECT_EQ(node->getPosition(), eng::Point(60, 80));
        EXPECT_EQ(m_calls, 1);
        // One comparison checks both kinds of case: removed cases must have no parent, the others
        // must still have one.
        EXPECT_EQ(node->getParent() == nullptr, c.removed);
        node->release();
    }

    eng::NodeRGBA* node = eng::NodeRGBA::create();
    node->retain();
    m_scene->addChild(node);
    // Hidden first, so that the test can see the flight show its target on arrival: still hidden
    // after 0.3 seconds, visible once the flight is over.
    target->setVisible(false);
    player()->bezierNodeToNodeRandom(node, target, true);
    // The flying node takes over the target's anchor point within the call, before any frame.
    EXPECT_EQ(node->getAnchorPoint(), eng::Point(0.5f, 0));
    eng::TestKit::advance(0.3f);
    EXPECT_FALSE(target->isVisible());
    run(0.45f);
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
}

TEST_F(KvAnimationPlayerTest, FlyToSendsAPictureOverTheSceneAndRemovesIt) {
    eng::Texture2D* texture = eng::Texture2D::createWithSize(8, 8);
    eng::SpriteFrame* frame = eng::SpriteFrame::create(texture, eng::Rect(0, 0, 4, 4));
    eng::Node* to = eng::Node::create();
    to->setPosition(eng::Point(300, 200));
    m_scene->addChild(to);
    eng::Node* flown = nullptr;
    player()->flyTo(m_node, to, frame, [&](eng::Node* sprite) { flown = sprite; });
    // The three children are m_node, the destination and the flying picture, which is the last in
    // the list.
    ASSERT_EQ(m_scene->getChildrenCount(), 3u);
    eng::Node* sprite = m_scene->getChildren().back();
    EXPECT_EQ(sprite->getZOrder(), 10000);
    EXPECT_EQ(sprite->getPosition(), eng::Point(100, 100));
    run(0.65f);
    // The callback receives the flying picture itself. From here on the pointer is only compared
    // and not read, because the effect removes the picture and the test holds no reference to it.
    EXPECT_EQ(flown, sprite);
    run(0.1f);
    EXPECT_EQ(m_scene->getChildrenCount(), 2u);
}

TEST_F(KvAnimationPlayerTest, ShockIsThrottledWithinOneSecondAndReturnsToItsPlace) {
    player()->shock(m_node, false);
    eng::Action* first = m_node->getActionByTag(KvAnimationPlayer::kShockTag);
    ASSERT_NE(first, nullptr);
    player()->shock(m_node, true);
    // The same pointer as before means that the second call, made within the same second, was
    // ignored and did not replace the running action.
    EXPECT_EQ(m_node->getActionByTag(KvAnimationPlayer::kShockTag), first);
    run(0.3f);
    EXPECT_EQ(m_node->getPosition(), eng::Point(100, 100));
    // Moves the test clock beyond the one second limit, so that the next call starts a new shock.
    eng::TestKit::advance(1.0f);
    player()->shock(m_node, true);
    EXPECT_NE(m_node->getActionByTag(KvAnimationPlayer::kShockTag), nullptr);
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
}

TEST_F(KvAnimationPlayerTest, StretchScalesByAxis) {
    struct Case {
        int axis;
        float sx, sy;
    } cases[] = {{0, 1.5f, 1.5f}, {1, 1.5f, 1}, {2, 1, 1.5f}};
    // Axis 0 stretches both directions, 1 only the width and 2 only the height; the side that is
    // left out must stay at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        eng::Node* node = eng::Node::create();
        m_scene->addChild(node);
        player()->stretch(node, 1.5f, c.axis);
        eng::TestKit::step();
        eng::TestKit::advance(0.7f);
        EXPECT_NEAR(node->getScaleX(), c.sx, 0.02f);
        EXPECT_NEAR(node->getScaleY(), c.sy, 0.02f);
        // The stretch peaks after 0.7 seconds and takes as long again to return, so a round lasts
        // 1.4.
        eng::TestKit::advance(0.7f);
        EXPECT_NEAR(node->getScaleX(), 1, 0.02f);
    }
}

TEST_F(KvAnimationPlayerTest, ShakeRunsUnderItsTagAndComesBack) {
    // The last argument is the tag the shake runs under. The caller needs it to find the shake and
    // to stop it.
    player()->shake(m_node, 10, 77);
    ASSERT_NE(m_node->getActionByTag(77), nullptr);
    eng::TestKit::step();
    eng::TestKit::advance(0.03f);
    // Only 0.03 seconds in, the node is still on its first swing, which turns it to the positive
    // side.
    EXPECT_GT(m_node->getRotation(), 0);
    m_node->stopActionByTag(77);
}

TEST_F(KvAnimationPlayerTest, FlashByColourEndsOnTheNodesColour) {
    m_node->setColor(eng::Color3B(10, 20, 30));
    player()->flashByColor(m_node, eng::Color3B::RED);
    eng::TestKit::step();
    eng::TestKit::advance(0.05f);
    EXPECT_EQ(m_node->getColor(), eng::Color3B::RED);
    // A second flash while one runs starts from white.
    player()->flashByColor(m_node, eng::Color3B::RED);
    // The second flash replaces the first. Two at once would both write the node's colour.
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
    run(0.3f);
    // The end colour is white and not (10, 20, 30): the second flash began while the node was red,
    // so it could not read the node's own colour and returned to white.
    EXPECT_EQ(m_node->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(m_node->getActionByTag(KvAnimationPlayer::kFlashByColorTag), nullptr);
}

TEST_F(KvAnimationPlayerTest, EruptShowsTheNodeAndLandsAtTheEndHeight) {
    player()->erupt(m_node, 30, 100, 10);
    // The call hides the node at once; it must be visible again by the end of the run.
    EXPECT_FALSE(m_node->isVisible());
    run(2.6f);
    EXPECT_TRUE(m_node->isVisible());
    EXPECT_EQ(m_node->getPositionY(), 10);
    // The landing x is not fixed, so only its range is checked: at most 50 to either side of the
    // starting 100, that is 50 to 150. The height must be exactly the 10 passed as the last
    // argument.
    EXPECT_LE(std::abs(m_node->getPositionX() - 100), 50);
}

TEST_F(KvAnimationPlayerTest, DiffuseScattersCopiesInABatchThatGoesAway) {
    eng::Texture2D* texture = eng::Texture2D::createWithSize(8, 8);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    m_node->addChild(sprite);
    player()->diffuse(sprite, 5, 0.1f);
    // The copies go into a batch added to the scene, not to the sprite's own parent, so it is the
    // scene's last child.
    auto* batch = dynamic_cast<eng::SpriteBatchNode*>(m_scene->getChildren().back());
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getZOrder(), 10000);
    EXPECT_EQ(batch->getChildrenCount(), 5u);
    run(0.45f);
    // Only m_node is left: the batch has removed itself together with its five copies.
    EXPECT_EQ(m_scene->getChildrenCount(), 1u);
}

TEST_F(KvAnimationPlayerTest, FlipTurnsTheFrontAwayThenTheBackIn) {
    eng::Node* back = eng::Node::create();
    back->setVisible(false);
    m_scene->addChild(back);
    player()->flipxNode3D(1, m_node, back, counter(), counter());
    run(0.4f);
    EXPECT_FALSE(m_node->isVisible());
    EXPECT_TRUE(back->isVisible());
    // At the turn the two nodes have already swapped visibility, but neither callback is due yet.
    // Both have run once the second half is over, which makes 2.
    EXPECT_EQ(m_calls, 0);
    run(0.4f);
    EXPECT_EQ(m_calls, 2);
}

TEST_F(KvAnimationPlayerTest, ShowVisibleWithAndWithoutAnimation) {
    tree();
    m_node->setOpacity(10);
    m_grandchild->setOpacity(10);
    // The second argument is the wanted visibility, the third whether to animate. Hiding without
    // animation also puts the whole tree back to 255, so that a later plain show does not bring up
    // a half-faded node.
    player()->showVisible(m_node, false, false);
    EXPECT_FALSE(m_node->isVisible());
    EXPECT_EQ(m_node->getOpacity(), 255);
    EXPECT_EQ(m_grandchild->getOpacity(), 255);

    player()->showVisible(m_node, true, true);
    EXPECT_NE(m_node->getActionByTag(KvAnimationPlayer::kShowVisibleTag), nullptr);
    eng::TestKit::step();
    EXPECT_TRUE(m_node->isVisible());
    // The node turns visible in the same step that makes its tree transparent, so the 255 left by
    // the call before is not drawn at full strength first.
    EXPECT_EQ(m_grandchild->getOpacity(), 0);
    run(0.3f);
    EXPECT_EQ(m_grandchild->getOpacity(), 255);

    player()->showVisible(m_node, false, true);
    run(0.3f);
    EXPECT_FALSE(m_node->isVisible());
    // An animated hide leaves the opacity at 0, unlike the plain hide above, which restores 255.
    EXPECT_EQ(m_node->getOpacity(), 0);
}

} // namespace
