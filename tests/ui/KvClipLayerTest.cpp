// The clip layer's scissor box as the draw recorder sees it: its own rectangle on screen while its
// children draw, the outer box back for the rest of an enclosing clip layer, nothing clipped after
// the outermost one, a box turned inside out left alone, and a hidden layer that touches nothing.
#include "ui/KvClipLayer.h"

#include "engine/DrawRecorder.h"
#include "engine/GLView.h"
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

} // namespace
