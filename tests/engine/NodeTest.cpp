/*
 * Exercises the node tree: child order, entering and leaving a running scene, conversion between
 * spaces, cascading colour and opacity, and ownership while children are being removed. Small node
 * types log their life-cycle calls, count living objects or take a sibling out at an awkward
 * moment. Tests that need running nodes put them under a scene started through the test kit, then
 * step it to let schedules fire. Tests that count objects build them with new and give up their
 * own reference after adding them, so that the parent's reference decides their life.
 */
#include "engine/Node.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/NodeRGBA.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The engine is reset on both sides of a test, so no scene or schedule carries over into the next.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override { eng::TestKit::reset(); }
};

// Tags stand in for the children, so one comparison checks both which are present and their order.
std::vector<int> tags(const eng::Node* parent) {
    std::vector<int> out;
    for (const eng::Node* child : parent->getChildren())
        out.push_back(child->getTag());
    return out;
}

eng::Node* child(eng::Node* parent, int z, int tag) {
    eng::Node* node = eng::Node::create();
    parent->addChild(node, z, tag);
    return node;
}

TEST_F(NodeTest, ChildrenStaySortedByZThenArrival) {
    eng::Node* parent = eng::Node::create();
    child(parent, 0, 1);
    eng::Node* b = child(parent, -1, 2);
    child(parent, 0, 3);
    eng::Node* d = child(parent, 5, 4);
    EXPECT_EQ(tags(parent), (std::vector<int>{2, 1, 3, 4}));

    // A reorder gives a new arrival: last among its equals.
    parent->reorderChild(b, 0);
    EXPECT_EQ(tags(parent), (std::vector<int>{1, 3, 2, 4}));
    // Changing the order through the child itself must also move it in its parent's list: tag 4
    // goes from last to first.
    d->setZOrder(-3);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(d->getZOrder(), -3);

    // The one-argument form takes the child's own z-order and tag.
    eng::Node* e = eng::Node::create();
    // Set while the node has no parent, so the values are merely stored until addChild reads them.
    e->setZOrder(1);
    e->setTag(9);
    parent->addChild(e);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 1, 3, 2, 9}));
    EXPECT_EQ(parent->getChildByTag(3)->getTag(), 3);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);

    parent->removeChildByTag(1);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 3, 2, 9}));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Logs each life-cycle call. Entering is logged after the base class has done its work and leaving
// before it. The log is borrowed and must outlive the node.
struct LifeProbe : eng::Node {
    explicit LifeProbe(std::vector<std::string>* log) : log(log) {}
    void onEnter() override {
        eng::Node::onEnter();
        log->push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
        eng::Node::onEnterTransitionDidFinish();
        log->push_back("enterDone");
    }
    void onExitTransitionDidStart() override {
        log->push_back("exitStart");
        eng::Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log->push_back("exit");
        eng::Node::onExit();
    }
    void cleanup() override {
        log->push_back("cleanup");
        eng::Node::cleanup();
    }
    std::vector<std::string>* log;
};

TEST_F(NodeTest, LifeCycleFollowsTheRunningTree) {
    std::vector<std::string> log;
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    auto* probe = new LifeProbe(&log);
    probe->autorelease();
    scene->addChild(probe);
    EXPECT_TRUE(probe->isRunning());
    // The test's own reference keeps the probe alive while it is out of the scene; the release at
    // the end pairs with it.
    probe->retain();
    // Without clean-up the node keeps its schedules: they resume when it enters again.
    int ticks = 0;
    probe->schedule([&ticks](float) { ++ticks; }, "tick");
    probe->removeFromParentAndCleanup(false);
    eng::TestKit::step(3);
    // The schedule is kept but paused while the node is outside the running tree.
    EXPECT_EQ(ticks, 0);
    scene->addChild(probe);
    eng::TestKit::step(3);
    // One tick for each of the three steps since it entered again; the steps missed outside are
    // not made up.
    EXPECT_EQ(ticks, 3);
    // This form cleans up as well, which drops the schedule, so the count stays at 3 after the
    // next entry.
    probe->removeFromParent();
    eng::TestKit::step(3);
    scene->addChild(probe);
    eng::TestKit::step(3);
    EXPECT_EQ(ticks, 3);
    // Two removals are logged by now, but just the second has a cleanup, since the first asked for
    // none.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "enterDone", "exitStart", "exit", "enter", "enterDone",
                                             "exitStart", "exit", "cleanup", "enter", "enterDone"}));
    probe->removeFromParent();
    probe->release();
}

TEST_F(NodeTest, TransformsAndSpaceConversion) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create(); // ignores its anchor for positioning
    layer->setContentSize(eng::Size(200, 100));
    layer->setPosition(10, 20);
    scene->addChild(layer);
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(50, 50));
    node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    node->setPosition(100, 100);
    layer->addChild(node);

    // The corner lies half the size, 25, below and left of the anchor: 10 + 100 - 25 = 85 and 20 +
    // 100 - 25 = 95. The layer's offset counts in full because it ignores its own anchor.
    eng::Point origin = node->convertToWorldSpace(eng::Point(0, 0));
    EXPECT_FLOAT_EQ(origin.x, 85);
    EXPECT_FLOAT_EQ(origin.y, 95);
    // The AR forms measure from the anchor point instead of the corner, so (0, 0) is the node's
    // position seen through the layer: (10 + 100, 20 + 100).
    eng::Point centre = node->convertToWorldSpaceAR(eng::Point(0, 0));
    EXPECT_FLOAT_EQ(centre.x, 110);
    EXPECT_FLOAT_EQ(centre.y, 120);
    eng::Point inside = node->convertToNodeSpace(eng::Point(110, 120));
    EXPECT_FLOAT_EQ(inside.x, 25);
    EXPECT_FLOAT_EQ(inside.y, 25);
    eng::Point insideAR = node->convertToNodeSpaceAR(eng::Point(110, 120));
    EXPECT_NEAR(insideAR.x, 0, 1e-4);
    EXPECT_NEAR(insideAR.y, 0, 1e-4);

    // Ignoring the anchor places the bottom-left corner at the position.
    node->ignoreAnchorPointForPosition(true);
    origin = node->convertToWorldSpace(eng::Point(0, 0));
    EXPECT_FLOAT_EQ(origin.x, 110);
    EXPECT_FLOAT_EQ(origin.y, 120);

    // Scale and rotation turn about the anchor point; rotation is clockwise.
    node->ignoreAnchorPointForPosition(false);
    node->setScale(2);
    node->setRotation(90);
    // This point is 25 right of the anchor. Scaling makes it 50, and a clockwise quarter turn
    // points it straight down.
    eng::Point corner = node->convertToWorldSpace(eng::Point(50, 25)); // right middle of the node
    EXPECT_NEAR(corner.x, 110, 1e-3);
    EXPECT_NEAR(corner.y, 120 - 50, 1e-3);
    // The box is in the parent's space, not the world: 50 x 2 = 100 wide around x = 100, so it
    // starts at 50. In world space it would start at 60.
    eng::Rect box = node->boundingBox();
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.origin.x, 50, 1e-3);
    eng::Point back = node->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 50, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
    scene->removeAllChildren();
}

// An unturned node's transform is worked out afresh and a turned one's is kept: changes made while
// turned, while straight, and on turning again all show.
TEST_F(NodeTest, TransformFollowsChangesAcrossTurningAndStraightening) {
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(10, 10));
    node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    node->setPosition(100, 0);
    node->setRotation(90);
    // The point is 5 right of the anchor, which the quarter turn puts 5 below the position. The
    // node has no parent, so world space is its parent space.
    eng::Point tip = node->convertToWorldSpace(eng::Point(10, 5)); // right middle
    EXPECT_NEAR(tip.x, 100, 1e-4);
    EXPECT_NEAR(tip.y, -5, 1e-4);
    node->setRotation(0);
    // Moved while straight: the transform kept from the turned state must not be used, so x is 200
    // + 5.
    node->setPosition(200, 0);
    tip = node->convertToWorldSpace(eng::Point(10, 5));
    EXPECT_NEAR(tip.x, 205, 1e-4);
    EXPECT_NEAR(tip.y, 0, 1e-4);
    node->setScale(2);
    node->setRotation(90);
    // Both the move made while straight and the new scale have to show: 5 x 2 = 10 below (200, 0).
    tip = node->convertToWorldSpace(eng::Point(10, 5));
    EXPECT_NEAR(tip.x, 200, 1e-4);
    EXPECT_NEAR(tip.y, -10, 1e-4);
    // Moved while still turned, so a kept transform has to be worked out again.
    node->setPosition(300, 0);
    tip = node->convertToWorldSpace(eng::Point(10, 5));
    EXPECT_NEAR(tip.x, 300, 1e-4);
    EXPECT_NEAR(tip.y, -10, 1e-4);
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhenAsked) {
    eng::NodeRGBA* parent = eng::NodeRGBA::create();
    eng::LayerColor* child = eng::LayerColor::create(eng::Color4B(200, 100, 50, 200));
    parent->addChild(child);

    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200); // cascading is off by default

    parent->setCascadeOpacityEnabled(true);
    child->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 200);
    // The child's own value is untouched; the shown one is 200 * 128 / 255, cut to 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    child->setOpacity(255); // the child's own change keeps the parent's share
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    child->setCascadeColorEnabled(true);
    parent->setColor(eng::Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), eng::Color3B(200, 100, 50));
    // Each channel is scaled by the parent's: 200 * 255 / 255 = 200, 100 * 0 / 255 = 0 and 50 *
    // 128 / 255, cut to 25.
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(200, 0, 25));
}

} // namespace

namespace {

// In its destructor it takes a sibling it holds out of their common parent, as a widget that keeps
// its own references to the parts it added beside itself does.
struct SiblingKeeper : eng::Node {
    eng::Node* sibling = nullptr; // retained
    // Takes the sibling out first, while the reference held here still keeps it alive, and gives
    // that reference up last. The sibling must be set before the node dies.
    ~SiblingKeeper() override {
        sibling->removeFromParent();
        sibling->release();
    }
};

// Counts living instances. The count is shared between tests, so each test that uses it must bring
// it back to 0.
struct Counted : eng::Node {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

} // namespace

TEST_F(NodeTest, SiblingTakenOutWhileTheirParentGoesAwayIsReleasedOnce) {
    auto* parent = new eng::Node();
    parent->init();
    auto* keeper = new SiblingKeeper();
    keeper->init();
    auto* sibling = new Counted();
    sibling->init();
    keeper->sibling = sibling;
    sibling->retain();
    parent->addChild(keeper);
    parent->addChild(sibling);
    // After these two releases the parent alone owns the keeper, while the sibling is owned by the
    // parent and the keeper.
    keeper->release();
    sibling->release();
    ASSERT_EQ(Counted::alive, 1);
    // The parent releases the keeper first, whose destructor takes the sibling out of the parent's
    // list that is already being released.
    parent->release();
    // A reference left over would keep the count at 1.
    EXPECT_EQ(Counted::alive, 0);
}

namespace {

// On leaving, takes a sibling out of the same parent.
struct SiblingRemover : eng::Node {
    void onExit() override {
        eng::Node::onExit();
        // The parent check skips a sibling that has already been taken out.
        if (sibling && sibling->getParent()) sibling->removeFromParent();
    }
    eng::Node* sibling = nullptr;
};

} // namespace

// Adds 3000 children in three z-orders and removes half of them singly, so that the list has to
// stay correct through many gaps.
TEST_F(NodeTest, RemovingManyChildrenOneByOneKeepsTheRestInOrder) {
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    eng::Node* parent = eng::Node::create();
    scene->addChild(parent);
    std::vector<eng::Node*> made;
    for (int i = 0; i < 3000; ++i)
        made.push_back(child(parent, i % 3, i));
    // Front to back, every other one, then a newcomer and a reorder among the gaps.
    for (int i = 0; i < 3000; i += 2)
        parent->removeChild(made[static_cast<std::size_t>(i)]);
    EXPECT_EQ(parent->getChildrenCount(), 1500u);
    // Joins z-order 1 as its latest arrival, so it must come after the odd-numbered children left
    // there.
    child(parent, 1, -1);
    // Child 1 moves from z-order 1 to 2 and becomes the last of the whole list.
    parent->reorderChild(made[1], 2);
    parent->removeChild(made[2999]);

    // Rebuilds the order from the rules: by z-order, the odd numbers below 2999 without 1, then -1
    // at the end of z-order 1 and 1 at the very end. That is 1498 + 2 = 1500 entries.
    std::vector<int> expected;
    for (int z = 0; z < 3; ++z) {
        for (int i = 1; i < 2999; i += 2) {
            if (i % 3 == z && i != 1) expected.push_back(i);
        }
        if (z == 1) expected.push_back(-1);
    }
    expected.push_back(1);
    EXPECT_EQ(tags(parent), expected);
    EXPECT_EQ(parent->getChildrenCount(), expected.size());
    // Lookup by tag must agree with the removals: 1501 is odd and stays, 1500 is even and went.
    EXPECT_EQ(parent->getChildByTag(1501), made[1501]);
    EXPECT_EQ(parent->getChildByTag(1500), nullptr);
    for (const eng::Node* node : parent->getChildren())
        EXPECT_EQ(node->getParent(), parent);
    // The walk still reaches every child that is left.
    eng::TestKit::step(1);
    parent->removeAllChildren();
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(NodeTest, RemovingAllChildrenReleasesEachOnceWhenOneTakesASiblingOut) {
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    eng::Node* parent = eng::Node::create();
    scene->addChild(parent);
    auto* remover = new SiblingRemover();
    remover->init();
    parent->addChild(remover);
    remover->release();
    auto* sibling = new Counted();
    sibling->init();
    parent->addChild(sibling);
    sibling->release();
    remover->sibling = sibling;
    auto* survivor = new Counted();
    survivor->init();
    // An extra reference lets this node outlive its removal, so its state can be looked at
    // afterwards.
    survivor->retain();
    parent->addChild(survivor);
    survivor->release();
    ASSERT_EQ(Counted::alive, 2);

    // The remover is first in the list, and its exit takes the sibling out while the parent is
    // still working through its children.
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The sibling is gone, and the survivor lives on through the test's reference.
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(survivor->getParent(), nullptr);
    EXPECT_FALSE(survivor->isRunning());
    survivor->release();
    EXPECT_EQ(Counted::alive, 0);
}
