/*
 * Checks that drawing between begin and end is captured by the render texture instead of the
 * screen, and that the texture then reaches the screen through its own sprite.
 */
#include "engine/RenderTexture.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "PictureFixture.h"

using namespace eng;

class RenderTextureTest : public PictureFixture {};

TEST_F(RenderTextureTest, DrawsBetweenBeginAndEndGoIntoTheTexture) {
    png("piece.png", 8, 8);
    Scene* scene = Scene::create();
    TestKit::runScene(scene);
    RenderTexture* rt = RenderTexture::create(30, 20);
    ASSERT_NE(nullptr, rt);
    EXPECT_EQ(60, rt->getTexture()->getPixelsWide()); // content scale 2
    EXPECT_TRUE(rt->getSprite()->isFlipY());
    scene->addChild(rt);

    Sprite* piece = Sprite::create("piece.png");
    // The piece never joins the scene, so this reference keeps it alive across the frame step
    // until the release near the end.
    piece->retain();
    rt->beginWithClear(0, 0, 0, 0);
    piece->visit();
    rt->end();
    ASSERT_EQ(1u, rt->getDrawnCalls().size());
    EXPECT_EQ(piece, rt->getDrawnCalls()[0].node);
    EXPECT_EQ(Color4F(0, 0, 0, 0), rt->getClearColor());
    EXPECT_TRUE(DrawRecorder::instance().callsFor(piece).empty());

    TestKit::step();
    auto shown = DrawRecorder::instance().callsFor(rt->getSprite());
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(rt->getTexture()->getName(), shown[0].textureId);

    rt->clear(1, 1, 1, 1);
    EXPECT_TRUE(rt->getDrawnCalls().empty());
    // The clear at the start of the capture counts as the first one.
    EXPECT_EQ(2u, rt->getClearCount());
    piece->release();
    // A zero width yields null instead of an empty texture.
    EXPECT_EQ(nullptr, RenderTexture::create(0, 5));
}
