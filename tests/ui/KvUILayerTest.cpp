// The base UI layer: it takes the touches over its rectangle from what lies behind, measures
// children from the top edge in top-down mode, adds children at z-order 0, and draws a background
// only when asked.
#include "ui/KvUILayer.h"

#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchHandler.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/GLProgram.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

using Korvane::KvTouchDelegate;
using Korvane::KvTouchEvent;
using Korvane::KvTouchHandler;
using Korvane::KvUILayer;

namespace {

struct ClickCounter : public KvTouchDelegate {
    void onTouchUpInside(eng::Node*, KvTouchEvent*) override { ++clicks; }
    int clicks = 0;
};

class KvUILayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
    }
    // Frees what a test made without stepping a frame.
    void TearDown() override { eng::TestKit::reset(); }
    // For a top-down parent the y given here is a distance from the top edge, until addChild
    // converts it.
    static eng::Node* sized(float w, float h, eng::Point position = eng::Point()) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(w, h));
        node->setPosition(position);
        return node;
    }
    eng::Scene* scene = nullptr;
};

TEST_F(KvUILayerTest, StartsWindowSizedCornerPositionedAndTouchable) {
    KvUILayer* layer = KvUILayer::create();
    EXPECT_EQ(eng::Director::instance()->getWinSize(), layer->getContentSize());
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->isTouchEnable());
    EXPECT_EQ(eng::Size(25, 25), layer->m_minSize);
    // The background quad reaches one point past the 480 by 320 window in both directions.
    EXPECT_EQ(eng::Point(481, 321), layer->m_squareVertices[3]);
    ASSERT_NE(nullptr, layer->getShaderProgram());
    EXPECT_EQ(eng::kShaderPositionColor, layer->getShaderProgram()->getKey());
    // Creation alone puts the layer in the handler's list, exactly once, before it has any parent.
    const auto& listed = KvTouchHandler::sharedHandler()->getResponders();
    EXPECT_EQ(1, std::count(listed.begin(), listed.end(), layer));
}

TEST_F(KvUILayerTest, PanelOverAButtonTakesTheTouchesInsideItsRectangleOnly) {
    // The button is a bare responder; the panel has no delegate of its own and still swallows.
    KvUILayer* button = KvUILayer::create();
    button->setContentSize(eng::Size(100, 40));
    button->setPosition(50, 50);
    ClickCounter counter;
    button->m_touchDelegate = &counter;
    scene->addChild(button);
    KvUILayer* panel = KvUILayer::create();
    panel->setContentSize(eng::Size(60, 100));
    panel->setPosition(40, 20);
    scene->addChild(panel);

    // The button covers (50, 50) to (150, 90) and the panel (40, 20) to (100, 120). This point
    // lies in both, so the panel, added later, takes the tap; (130, 70) lies in the button alone.
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(0, counter.clicks);
    eng::TestKit::tap(eng::Point(130, 70));
    EXPECT_EQ(1, counter.clicks);

    // Switching the panel's responder off lets touches through.
    panel->setIsTouchEnable(false);
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(2, counter.clicks);
}

TEST_F(KvUILayerTest, TopDownChildrenKeepTheirDistanceFromTheTop) {
    KvUILayer* layer = KvUILayer::create();
    layer->m_topDown = true;
    layer->setContentSize(eng::Size(200, 300));
    eng::Node* child = sized(50, 40, eng::Point(7, 0));
    layer->addChild(child);
    // The y is turned into one from the bottom edge: 300 - 40 - 0 = 260. The mode and the height
    // have to be set before addChild, which converts with the values it finds.
    EXPECT_EQ(eng::Point(7, 260), child->getPosition());

    layer->setContentSize(eng::Size(200, 400));
    // The layer grew by 100 and the child rose by the same amount, so the gap above it is still
    // 400 - 40 - 360 = 0.
    EXPECT_EQ(eng::Point(7, 360), child->getPosition());

    // Re-ordering converts the current position once more.
    layer->reorderChild(child, 3);
    // The y of 360 is read as a distance from the top although it was already converted: 400 - 40
    // - 360 = 0, which puts the child on the bottom edge.
    EXPECT_EQ(eng::Point(7, 0), child->getPosition());
    EXPECT_EQ(3, child->getZOrder());
}

TEST_F(KvUILayerTest, TopDownGrowthCountsFromTheParentsHeightWhenThatIsTaller) {
    KvUILayer* layer = KvUILayer::create();
    layer->m_topDown = true;
    layer->setContentSize(eng::Size(200, 200));
    scene->addChild(layer); // 320 high
    eng::Node* child = sized(10, 10, eng::Point(0, 20));
    layer->addChild(child);
    EXPECT_EQ(170, child->getPositionY());
    layer->setContentSize(eng::Size(200, 400));
    // Growth counts from the larger of the layer's old height, 200, and the parent's, 320, so the
    // child rises by 400 - 320 = 80 and not by 200. The layer therefore has to be in the scene
    // before it is resized.
    EXPECT_EQ(170 + 80, child->getPositionY());
}

TEST_F(KvUILayerTest, AddChildIgnoresTheChildsOwnZOrderButKeepsItsTag) {
    KvUILayer* layer = KvUILayer::create();
    eng::Node* child = eng::Node::create();
    child->setZOrder(5);
    child->setTag(44);
    layer->addChild(child);
    // The short form of addChild uses 0 in place of the child's 5 but passes the tag on. An order
    // given explicitly, like the -2 below, is kept.
    EXPECT_EQ(0, child->getZOrder());
    EXPECT_EQ(child, layer->getChildByTag(44));
    eng::Node* other = eng::Node::create();
    other->setTag(45);
    layer->addChild(other, -2);
    EXPECT_EQ(-2, other->getZOrder());
    EXPECT_EQ(other, layer->getChildByTag(45));
}

TEST_F(KvUILayerTest, DrawsItsBackgroundOnlyWhenAskedWithTheQuadColours) {
    KvUILayer* layer = KvUILayer::create();
    // Colour comes before opacity because the opacity call is what refreshes the quad's colours.
    // They become 51 / 255 = 0.2 for blue and 102 / 255 = 0.4 for alpha, while red stays 1.0, not
    // multiplied by the alpha.
    layer->setColor(eng::Color3B(255, 0, 51));
    layer->setOpacity(102);
    scene->addChild(layer);
    eng::TestKit::step(1);
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(layer).empty());

    // The flag takes effect at the next frame, without adding the layer to the scene again.
    layer->m_drawBackground = true;
    eng::TestKit::step(1);
    std::vector<eng::DrawCall> calls = eng::DrawRecorder::instance().callsFor(layer);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(eng::BlendFunc(1, 771), calls[0].blend);
    EXPECT_EQ(eng::kShaderPositionColor, calls[0].programKey);
    for (const eng::Color4F& c : layer->m_squareColors)
        EXPECT_EQ(eng::Color4F(1.0f, 0.0f, 0.2f, 0.4f), c);

    // A colour change alone waits for the next opacity change.
    layer->setColor(eng::Color3B(0, 255, 0));
    EXPECT_EQ(1.0f, layer->m_squareColors[0].r);
    layer->setOpacity(255);
    EXPECT_EQ(eng::Color4F(0, 1, 0, 1), layer->m_squareColors[2]);
}

} // namespace
