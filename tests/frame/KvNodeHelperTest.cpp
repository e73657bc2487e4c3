// Node geometry: origins and centres through layers positioned by their corner, conversions back
// into a node, hit tests with a minimum size, polygons and segments, moving a node to another
// parent, opacity through a subtree, centring and lookups by tag path.
#include "frame/KvNodeHelper.h"

#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/Node.h"
#include "engine/NodeRGBA.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

using Korvane::KvNodeHelper;

namespace {

// Compares node geometry helpers with coordinates worked out by hand on small trees. cornerNode
// places its bottom-left corner at its position and centredNode its middle, so a helper that
// confuses the two gives a wrong number. SetUp resets the engine and runs a fresh scene, under
// which tests hang their nodes where the result depends on the screen. Tests that involve actions
// step time themselves with advance and read the state at a known moment.
class KvNodeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
    }
    // Frees what a test made without stepping a frame.
    void TearDown() override { eng::TestKit::reset(); }

    // A layer-like parent: positioned by its bottom-left corner.
    static eng::Node* cornerNode(eng::Point position, eng::Size size) {
        eng::Node* node = eng::Node::create();
        node->ignoreAnchorPointForPosition(true);
        // The anchor is the middle even though positioning ignores it, so a helper that applies it
        // without checking the flag is off by half the size.
        node->setAnchorPoint(eng::Point(0.5f, 0.5f));
        node->setContentSize(size);
        node->setPosition(position);
        return node;
    }
    static eng::Node* centredNode(eng::Point position, eng::Size size) {
        eng::Node* node = eng::Node::create();
        node->setAnchorPoint(eng::Point(0.5f, 0.5f));
        node->setContentSize(size);
        node->setPosition(position);
        return node;
    }

    eng::Scene* scene = nullptr;
};

TEST_F(KvNodeHelperTest, ScreenOriginAndCentreThroughACornerPositionedLayer) {
    eng::Node* layer = cornerNode(eng::Point(10, 20), eng::Size(300, 200));
    eng::Node* node = centredNode(eng::Point(100, 100), eng::Size(50, 50));
    scene->addChild(layer);
    layer->addChild(node);

    // The node's corner in the layer is 100 - 25 = 75 on both axes, and the layer's corner (10,
    // 20) makes it (85, 95). With true the half size is not taken off.
    EXPECT_EQ(eng::Point(85, 95), KvNodeHelper::getPositionInScreen(node, false));
    EXPECT_EQ(eng::Point(110, 120), KvNodeHelper::getPositionInScreen(node, true));
    EXPECT_EQ(eng::Point(110, 120), KvNodeHelper::getCenterPositionInScreen(node));
    EXPECT_EQ(eng::Point(100, 100), KvNodeHelper::getCenterPositionInParent(node));
    // The scene point of the node's centre is (25, 25) in the node's own space.
    EXPECT_EQ(eng::Point(25, 25), KvNodeHelper::screenPositionToNodePosition(node, eng::Point(110, 120)));
}

TEST_F(KvNodeHelperTest, ConversionStopsBelowTheNamedAncestor) {
    // An anchored ancestor subtracts its offset, a corner-positioned one does not.
    eng::Node* outer = centredNode(eng::Point(200, 150), eng::Size(100, 60)); // origin (150, 120)
    // Its anchor offset would be (20, 20). The last check below does subtract it: (8, 8) + (5, 7)
    // - (20, 20) = (-7, -5).
    eng::Node* middle = cornerNode(eng::Point(5, 7), eng::Size(40, 40));
    eng::Node* node = centredNode(eng::Point(10, 10), eng::Size(4, 4));
    scene->addChild(outer);
    outer->addChild(middle);
    middle->addChild(node);

    // The node's corner (8, 8), middle's (5, 7) and outer's (150, 120) add up to (163, 135).
    EXPECT_EQ(eng::Point(163, 135), KvNodeHelper::getPositionInScreen(node, false));
    EXPECT_EQ(eng::Point(15, 17),
              KvNodeHelper::childNodeInParentPosition(node, node->getPosition(), true, outer));
    // The parent is always added, so naming the parent itself does not stop the walk.
    EXPECT_EQ(eng::Point(165, 137),
              KvNodeHelper::childNodeInParentPosition(node, node->getPosition(), true, middle));
    // Here every ancestor's anchor offset counts, the corner-positioned one's too.
    EXPECT_EQ(eng::Point(-7, -5), KvNodeHelper::getPositionInSomeParent(node, outer, false));
}

TEST_F(KvNodeHelperTest, TouchInNodeHonoursTheMinimumSize) {
    eng::Node* layer = cornerNode(eng::Point(100, 100), eng::Size(200, 100));
    eng::Node* node = cornerNode(eng::Point(20, 20), eng::Size(10, 10)); // screen 120..130
    scene->addChild(layer);
    layer->addChild(node);
    eng::Touch touch;
    touch.start(0, eng::Point(133, 125), 0);
    EXPECT_FALSE(KvNodeHelper::touchInNode(node, &touch, eng::Size(0, 0)));
    // The node grows about its middle, 125, to 115..135 on each axis, so 133 hits and 136 below
    // still misses.
    EXPECT_TRUE(KvNodeHelper::touchInNode(node, &touch, eng::Size(20, 20)));
    touch.start(0, eng::Point(136, 125), 0);
    EXPECT_FALSE(KvNodeHelper::touchInNode(node, &touch, eng::Size(20, 20)));

    // The point form works in the parent's space.
    EXPECT_TRUE(KvNodeHelper::touchInNode(node, eng::Point(25, 30)));
    EXPECT_FALSE(KvNodeHelper::touchInNode(node, eng::Point(31, 25)));
}

TEST_F(KvNodeHelperTest, PointInPolyOnADiamondFootprint) {
    // A point is inside when |x| / 20 + |y| / 10 is below 1: (9, 4) gives 0.85, (11, 5) gives
    // 1.05.
    const eng::Point diamond[4] = {{0, -10}, {20, 0}, {0, 10}, {-20, 0}};
    EXPECT_TRUE(KvNodeHelper::pointInPoly(diamond, 4, eng::Point(0, 0)));
    EXPECT_TRUE(KvNodeHelper::pointInPoly(diamond, 4, eng::Point(9, 4)));
    const eng::Point outside[] = {{0, -10.5f}, {20.5f, 0}, {0, 10.5f}, {-20.5f, 0}, {11, 5}};
    for (const eng::Point& p : outside)
        EXPECT_FALSE(KvNodeHelper::pointInPoly(diamond, 4, p)) << p.x << "," << p.y;
    EXPECT_FALSE(KvNodeHelper::pointInPoly(diamond, 0, eng::Point(0, 0)));
}

TEST_F(KvNodeHelperTest, PointInLineOnDiagonalHorizontalAndVerticalSegments) {
    struct Case {
        eng::Point a, b, p;
        bool on;
    };
    // Ends count differently by direction: the horizontal segment includes its end at x = 10, the
    // vertical one excludes both y = 0 and y = 10. The last point is the midpoint of a sloping
    // segment, (35 + 17.5) / 2 = 26.25 and 8.75 / 2 = 4.375.
    const Case cases[] = {
        {{0, 0}, {10, 10}, {5, 5}, true},
        {{0, 0}, {10, 10}, {11, 11}, false},
        {{0, 0}, {10, 10}, {5, 6}, false},
        {{0, 5}, {10, 5}, {5, 5}, true},
        {{0, 5}, {10, 5}, {-1, 5}, false},
        {{0, 5}, {10, 5}, {10, 5}, true},
        {{3, 0}, {3, 10}, {3, 5}, true},
        {{3, 0}, {3, 10}, {3, 0}, false},
        {{3, 0}, {3, 10}, {3, 10}, false},
        {{3, 10}, {3, 0}, {3, 11}, false},
        {{35, 0}, {17.5f, 8.75f}, {26.25f, 4.375f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.on, KvNodeHelper::pointInLine(c.a, c.b, c.p)) << c.p.x << "," << c.p.y;
}

TEST_F(KvNodeHelperTest, NodeChangeParentKeepsZOrderAndRunningActions) {
    eng::Node* from = eng::Node::create();
    eng::Node* to = eng::Node::create();
    scene->addChild(from);
    scene->addChild(to);
    eng::Node* node = eng::Node::create();
    from->addChild(node, 7);
    node->runAction(eng::MoveBy::create(1.0f, eng::Point(60, 0)));

    // Passing -10 keeps the old z order, so the 7 survives; the later call with 3 replaces it.
    KvNodeHelper::nodeChangeParent(node, to, -10);
    EXPECT_EQ(to, node->getParent());
    EXPECT_EQ(7, node->getZOrder());
    EXPECT_EQ(0u, from->getChildrenCount());
    // Half of a one-second move by 60 is 30, so reaching it shows that the action went on after
    // the change of parent.
    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(30, node->getPositionX(), 1.5);

    KvNodeHelper::nodeChangeParent(node, from, 3);
    EXPECT_EQ(3, node->getZOrder());
    EXPECT_EQ(1u, node->numberOfRunningActions());
}

TEST_F(KvNodeHelperTest, OpacityReachesEveryColouredNodeOfTheSubtree) {
    eng::NodeRGBA* top = eng::NodeRGBA::create();
    // It has no opacity of its own, so the walk must pass through it to reach deep.
    eng::Node* plain = eng::Node::create();
    eng::NodeRGBA* deep = eng::NodeRGBA::create();
    top->addChild(plain);
    plain->addChild(deep);
    KvNodeHelper::nodeSetOpacity(top, 100);
    EXPECT_EQ(100, top->getOpacity());
    EXPECT_EQ(100, deep->getOpacity());
}

TEST_F(KvNodeHelperTest, CentringPathsVisibilityAndScreenSides) {
    eng::Node* parent = cornerNode(eng::Point(0, 0), eng::Size(300, 200));
    eng::Node* node = cornerNode(eng::Point(0, 0), eng::Size(40, 20));
    scene->addChild(parent);
    parent->addChild(node, 0, 12);
    KvNodeHelper::setPostionToCenter(node, parent);
    // The flag must be cleared, or (150, 100) would place the node's corner instead of its middle
    // at the parent's centre.
    EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(eng::Point(150, 100), node->getPosition());

    eng::Node* leaf = eng::Node::create();
    node->addChild(leaf, 0, 345);
    parent->setTag(1);
    EXPECT_EQ(leaf, KvNodeHelper::findChildByPath(scene, "1>12>345"));
    EXPECT_EQ(nullptr, KvNodeHelper::findChildByPath(scene, "1>13"));
    // The digits have the value 12, yet the padded form finds nothing.
    EXPECT_EQ(nullptr, KvNodeHelper::findChildByPath(scene, "1>0000000012"));

    EXPECT_TRUE(KvNodeHelper::nodeIsVisible(leaf));
    parent->setVisible(false);
    // The leaf's own flag is untouched; one hidden ancestor is enough. A node without a parent
    // counts as not visible too.
    EXPECT_FALSE(KvNodeHelper::nodeIsVisible(leaf));
    EXPECT_FALSE(KvNodeHelper::nodeIsVisible(eng::Node::create()));

    // 40 x 20 centred: at (15, 160) it passes the left edge and the top with a margin of 5.
    EXPECT_EQ(0u, KvNodeHelper::nodeIsOutScreen(node, eng::Point(240, 160), eng::Size(5, 5)));
    EXPECT_EQ(1u | 4u, KvNodeHelper::nodeIsOutScreen(node, eng::Point(15, 310), eng::Size(5, 5)));
    // The node spans 450..490 by 2..22 here. Its bottom at 2 is still on the screen but below 5,
    // so the margin works inwards. The bits are 1 left, 2 right, 4 top and 8 bottom.
    EXPECT_EQ(2u | 8u, KvNodeHelper::nodeIsOutScreen(node, eng::Point(470, 12), eng::Size(5, 5)));

    eng::Node* panel = cornerNode(eng::Point(3, 3), eng::Size(100, 80));
    // No parent is passed, so the panel lands in the scene that SetUp made the running one. It
    // starts small and reaches full scale within 0.3 seconds.
    KvNodeHelper::showPanelInScene(panel);
    EXPECT_EQ(scene, panel->getParent());
    EXPECT_EQ(10000, panel->getZOrder());
    EXPECT_EQ(eng::Point(240, 160), panel->getPosition());
    EXPECT_LT(panel->getScale(), 0.5f);
    eng::TestKit::advance(0.3f);
    EXPECT_FLOAT_EQ(1.0f, panel->getScale());

    // Each axis gets its own factor, 80 / 40 = 2 and 10 / 20 = 0.5, so proportions are not kept.
    KvNodeHelper::scaleToSize(node, eng::Size(80, 10));
    EXPECT_FLOAT_EQ(2.0f, node->getScaleX());
    EXPECT_FLOAT_EQ(0.5f, node->getScaleY());
}

} // namespace
