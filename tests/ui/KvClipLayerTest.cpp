// The clip layer's scissor box as the draw recorder sees it: its own rectangle on screen while its
// children draw, the outer box back for the rest of an enclosing clip layer, nothing clipped after
// the outermost one, a box turned inside out left alone, and a hidden layer that touches nothing;
// and what the walk skips: children wholly outside the box, never one partly inside.
#include "ui/KvClipLayer.h"

#include "engine/DrawRecorder.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

using Korvane::KvClipLayer;

namespace {

class KvClipLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        texture = eng::Texture2D::createWithSize(20, 20);
    }
    // Frees what a test made without stepping a frame.
    void TearDown() override { eng::TestKit::reset(); }
    eng::Sprite* picture(eng::Point position) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        return sprite;
    }
    static KvClipLayer* clip(eng::Rect rect) {
        KvClipLayer* layer = KvClipLayer::create();
        layer->setPosition(rect.origin);
        layer->setContentSize(rect.size);
        return layer;
    }
    static eng::DrawCall onlyCall(const eng::Node* node) {
        std::vector<eng::DrawCall> calls = eng::DrawRecorder::instance().callsFor(node);
        EXPECT_EQ(1u, calls.size());
        return calls.empty() ? eng::DrawCall() : calls[0];
    }
    static eng::GLView* view() { return eng::GLView::sharedOpenGLView(); }

    eng::Scene* scene = nullptr;
    eng::Texture2D* texture = nullptr;
};

TEST_F(KvClipLayerTest, ChildrenDrawClippedToTheLayersScreenRectangle) {
    eng::Node* holder = eng::Node::create();
    holder->setPosition(5, 5);
    scene->addChild(holder);
    KvClipLayer* layer = clip(eng::Rect(40, 30, 100, 50));
    holder->addChild(layer);
    eng::Sprite* inside = picture(eng::Point(10, 10));
    layer->addChild(inside);
    eng::Sprite* after = picture(eng::Point(300, 300));
    scene->addChild(after);

    eng::TestKit::step(1);
    eng::DrawCall call = onlyCall(inside);
    EXPECT_TRUE(call.scissorOn);
    EXPECT_EQ(eng::Rect(45, 35, 100, 50), call.scissorBox);
    EXPECT_FALSE(onlyCall(after).scissorOn);
    EXPECT_FALSE(view()->isScissorEnabled());
}

TEST_F(KvClipLayerTest, NestedClipLayerPutsTheOuterBoxBack) {
    KvClipLayer* outer = clip(eng::Rect(10, 10, 200, 150));
    scene->addChild(outer);
    KvClipLayer* inner = clip(eng::Rect(20, 20, 50, 40));
    outer->addChild(inner, 0);
    eng::Sprite* innerChild = picture(eng::Point(5, 5));
    inner->addChild(innerChild);
    eng::Sprite* outerLater = picture(eng::Point(100, 100));
    outer->addChild(outerLater, 1);
    eng::Sprite* outside = picture(eng::Point(400, 300));
    scene->addChild(outside);

    eng::TestKit::step(1);
    EXPECT_EQ(eng::Rect(30, 30, 50, 40), onlyCall(innerChild).scissorBox);
    eng::DrawCall later = onlyCall(outerLater);
    EXPECT_TRUE(later.scissorOn);
    EXPECT_EQ(eng::Rect(10, 10, 200, 150), later.scissorBox);
    EXPECT_FALSE(onlyCall(outside).scissorOn);
}

TEST_F(KvClipLayerTest, BoxWhoseFarCornerFallsBelowItsOriginKeepsTheLastBox) {
    // Turned half round, the far corner lands left of and below the origin on screen.
    KvClipLayer* layer = clip(eng::Rect(50, 50, 100, 100));
    layer->setRotation(180);
    eng::Sprite* child = picture(eng::Point(10, 10));
    layer->addChild(child);
    view()->setScissorInPoints(1, 2, 3, 4);

    eng::DrawRecorder::instance().clear();
    layer->visit();
    eng::DrawCall call = onlyCall(child);
    EXPECT_TRUE(call.scissorOn);
    EXPECT_EQ(eng::Rect(1, 2, 3, 4), call.scissorBox);
    EXPECT_FALSE(view()->isScissorEnabled());
}

TEST_F(KvClipLayerTest, HiddenLayerLeavesTheScissorStateAlone) {
    KvClipLayer* layer = clip(eng::Rect(50, 50, 100, 100));
    layer->addChild(picture(eng::Point(10, 10)));
    layer->setVisible(false);
    view()->setScissorEnabled(true);
    view()->setScissorInPoints(1, 2, 3, 4);

    eng::DrawRecorder::instance().clear();
    layer->visit();
    EXPECT_TRUE(eng::DrawRecorder::instance().calls().empty());
    EXPECT_TRUE(view()->isScissorEnabled());
    EXPECT_EQ(eng::Rect(1, 2, 3, 4), view()->getScissorRect());
}

TEST_F(KvClipLayerTest, ChildrenWhollyOutsideTheBoxRecordNoDrawCall) {
    // Box (40, 30) to (140, 80) on screen; the pictures are 20 x 20 about their centres.
    KvClipLayer* layer = clip(eng::Rect(40, 30, 100, 50));
    scene->addChild(layer);
    eng::Sprite* inside = picture(eng::Point(50, 25));
    eng::Sprite* straddling = picture(eng::Point(105, 25)); // its right half is past the edge
    eng::Sprite* right = picture(eng::Point(130, 25));
    eng::Sprite* below = picture(eng::Point(50, -30));
    for (eng::Sprite* sprite : {inside, straddling, right, below})
        layer->addChild(sprite);
    // A holder of no size outside the box whose child is inside: what counts is the whole subtree.
    eng::Node* holder = eng::Node::create();
    holder->setPosition(-30, 25);
    layer->addChild(holder);
    eng::Sprite* held = picture(eng::Point(60, 0));
    holder->addChild(held);
    eng::Sprite* after = picture(eng::Point(400, 300));
    scene->addChild(after);

    eng::TestKit::step(1);
    EXPECT_EQ(eng::Rect(40, 30, 100, 50), onlyCall(inside).scissorBox);
    EXPECT_EQ(eng::Rect(40, 30, 100, 50), onlyCall(straddling).scissorBox);
    EXPECT_EQ(eng::Rect(40, 30, 100, 50), onlyCall(held).scissorBox);
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(right).empty());
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(below).empty());
    // Outside every clip layer nothing is skipped.
    EXPECT_FALSE(onlyCall(after).scissorOn);

    // Moved into the box, a skipped child draws again; moved out, a drawn one stops.
    right->setPosition(90, 25);
    holder->setPosition(-200, 25);
    eng::TestKit::step(1);
    EXPECT_EQ(eng::Rect(40, 30, 100, 50), onlyCall(right).scissorBox);
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(held).empty());
    // The box goes with the layer.
    layer->setPositionY(60);
    eng::TestKit::step(1);
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(below).empty());
    below->setPosition(50, 30);
    eng::TestKit::step(1);
    EXPECT_EQ(eng::Rect(40, 60, 100, 50), onlyCall(below).scissorBox);
}

TEST_F(KvClipLayerTest, InnerClipLayerSkipsByItsOwnBoxAndTheOuterBoxComesBack) {
    KvClipLayer* outer = clip(eng::Rect(0, 0, 100, 100));
    scene->addChild(outer);
    // The inner box reaches past the outer one: its box replaces the outer one for its children.
    KvClipLayer* inner = clip(eng::Rect(50, 50, 150, 50));
    outer->addChild(inner, 0);
    eng::Sprite* pastOuter = picture(eng::Point(120, 25));
    inner->addChild(pastOuter);
    eng::Sprite* pastInner = picture(eng::Point(200, 25));
    inner->addChild(pastInner);
    eng::Sprite* outerLater = picture(eng::Point(150, 20));
    outer->addChild(outerLater, 1);

    eng::TestKit::step(1);
    EXPECT_EQ(eng::Rect(50, 50, 150, 50), onlyCall(pastOuter).scissorBox);
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(pastInner).empty());
    EXPECT_TRUE(eng::DrawRecorder::instance().callsFor(outerLater).empty());
    EXPECT_FALSE(eng::DrawRecorder::instance().hasCullBox());
}

} // namespace
