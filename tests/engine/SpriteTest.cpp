/*
 * Checks sprites from loading to the recorded draw call. A sprite takes its size, texture
 * rectangle and blend from a file or a frame, and folds trimming, flips, colour and opacity into
 * one quad that the tests read directly. The last test runs a scene and inspects the recorder,
 * where a plain sprite makes its own call and batched sprites share one.
 */
#include "engine/Sprite.h"

#include "engine/DrawRecorder.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"

#include "PictureFixture.h"

using namespace eng;

class SpriteTest : public PictureFixture {};

TEST_F(SpriteTest, FromFileTakesTheTextureSizeInPointsAndItsBlend) {
    png("a.png", 40, 20);
    testimg::writeFile(assets / "b.jpg", testimg::makeJpeg(8, 8));
    Sprite* a = Sprite::create("a.png");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(Size(20, 10), a->getContentSize());
    EXPECT_EQ(Rect(0, 0, 20, 10), a->getTextureRect());
    EXPECT_EQ(Point(0.5f, 0.5f), a->getAnchorPoint());
    // The blend follows the picture's format: the PNG is treated as premultiplied and the JPEG is
    // not.
    EXPECT_EQ(BlendFunc::ALPHA_PREMULTIPLIED, a->getBlendFunc());
    Sprite* b = Sprite::create("b.jpg");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(BlendFunc::ALPHA_NON_PREMULTIPLIED, b->getBlendFunc());
    EXPECT_EQ(nullptr, Sprite::create("missing.png"));
    EXPECT_EQ(nullptr, Sprite::createWithSpriteFrameName("missing.png"));
    EXPECT_EQ(nullptr, Sprite::createWithSpriteFrame(nullptr));
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetAndFlipsSwapCoordinates) {
    png("s.png", 100, 100);
    Texture2D* t = TextureCache::instance()->addImage("s.png");
    // 10 x 6 trimmed out of 20 x 20, moved 2 right and 1 down from the centre.
    SpriteFrame* f = SpriteFrame::create(t, Rect(5, 5, 10, 6), false, Point(2, -1), Size(20, 20));
    Sprite* s = Sprite::createWithSpriteFrame(f);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(Size(20, 20), s->getContentSize());
    // The trimmed picture is centred in the full size and then moved: (20 - 10) / 2 + 2 = 7 and
    // (20 - 6) / 2 - 1 = 6. The quad's top edge is therefore at 6 + 6 = 12.
    EXPECT_EQ(Point(7, 6), s->getOffsetPosition());
    EXPECT_FLOAT_EQ(7, s->getQuad().bl.x);
    EXPECT_FLOAT_EQ(12, s->getQuad().tr.y);
    EXPECT_TRUE(s->isFrameDisplayed(f));
    // The 100 pixel texture is 50 points wide, so the edges at 5 and 15 points give 0.1 and 0.3.
    EXPECT_FLOAT_EQ(0.1f, s->getQuad().bl.u);
    EXPECT_FLOAT_EQ(0.3f, s->getQuad().br.u);

    s->setFlipX(true);
    EXPECT_FLOAT_EQ(0.3f, s->getQuad().bl.u);
    EXPECT_FLOAT_EQ(0.1f, s->getQuad().br.u);
    // Mirrored, the horizontal offset is subtracted: 5 - 2 = 3.
    EXPECT_EQ(Point(3, 6), s->getOffsetPosition()); // the offset mirrors too

    SpriteFrame* shown = s->displayFrame();
    EXPECT_EQ(Rect(5, 5, 10, 6), shown->getRect());
    // The frame handed back carries the unflipped offset, so showing it again on a flipped sprite
    // does not mirror it twice.
    EXPECT_EQ(Point(2, -1), shown->getOffset());

    SpriteFrameCache::instance()->addSpriteFrame(SpriteFrame::create(t, Rect(0, 0, 4, 4)), "small.png");
    // An unknown name leaves the current frame in place.
    s->setDisplayFrameWithName("nope.png");
    EXPECT_EQ(Rect(5, 5, 10, 6), s->getTextureRect());
    s->setDisplayFrameWithName("small.png");
    EXPECT_EQ(Size(4, 4), s->getContentSize());
}

TEST_F(SpriteTest, ColourAndOpacityReachTheQuad) {
    png("a.png", 4, 4);
    Sprite* s = Sprite::create("a.png");
    s->setColor(Color3B(200, 100, 50));
    s->setOpacity(128);
    // Premultiplied picture: colour scaled by opacity.
    EXPECT_EQ(Color4B(100, 50, 25, 128), s->getQuad().tl.color);
    s->setOpacityModifyRGB(false);
    EXPECT_EQ(Color4B(200, 100, 50, 128), s->getQuad().br.color);
}

TEST_F(SpriteTest, DrawRecordsTextureBlendProgramAndScissor) {
    png("a.png", 4, 4);
    png("b.png", 4, 4);
    Scene* scene = Scene::create();
    Sprite* a = Sprite::create("a.png");
    a->setBlendFunc(BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    scene->addChild(a);
    SpriteBatchNode* batch = SpriteBatchNode::create("b.png");
    ASSERT_NE(nullptr, batch);
    scene->addChild(batch);
    Sprite* inBatch1 = Sprite::create("b.png");
    Sprite* inBatch2 = Sprite::create("b.png");
    batch->addChild(inBatch1);
    batch->addChild(inBatch2);
    batch->addChild(Sprite::create("a.png")); // another texture: refused
    EXPECT_EQ(2u, batch->getChildrenCount());
    EXPECT_EQ(batch, inBatch1->getBatchNode());

    // The scissor has to be set before the scene runs, because running it already draws the frame
    // whose calls are checked below.
    GLView::sharedOpenGLView()->setScissorEnabled(true);
    GLView::sharedOpenGLView()->setScissorInPoints(10, 20, 30, 40);
    TestKit::runScene(scene);
    const auto& calls = DrawRecorder::instance().calls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(a, calls[0].node);
    EXPECT_EQ(a->getTexture()->getName(), calls[0].textureId);
    EXPECT_EQ(BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA), calls[0].blend);
    EXPECT_EQ("ShaderPositionTextureColor", calls[0].programKey);
    EXPECT_TRUE(calls[0].scissorOn);
    EXPECT_EQ(Rect(10, 20, 30, 40), calls[0].scissorBox);
    EXPECT_EQ(batch, calls[1].node); // one call for the whole batch
    EXPECT_EQ(batch->getTexture()->getName(), calls[1].textureId);

    // Holds the sprite across its removal, since the batch's reference goes away and the pointer
    // is read once more.
    inBatch1->retain();
    inBatch1->removeFromParent();
    EXPECT_EQ(nullptr, inBatch1->getBatchNode());
    inBatch1->release();
}
