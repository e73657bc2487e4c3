// Sprites: the double-size art rule at content scale 1 and 2 (scale and size as reported, children
// keeping their size), highlighting, changing the face by frame name, the creators, the pulsing
// flash sprite and the grey-scale sprite's program and reference colour.
#include "ui/KvSprite.h"
#include "ui/KvFlashSprite.h"
#include "ui/RzGrayScaleSprite.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/GLProgram.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

using Korvane::KvFlashSprite;
using Korvane::KvSprite;
using Korvane::RzGrayScaleSprite;

namespace {

class KvSpriteTest : public ::testing::Test {
protected:
    // The sprite looks at the content scale again for every test.
    void SetUp() override {
        eng::TestKit::reset();
        KvSprite::screenType = 0;
    }
    // The reset also drains the pool: sprites made without a frame step are freed.
    void TearDown() override {
        eng::TestKit::reset();
        KvSprite::screenType = 0;
    }

    static void useContentScale(float scale) {
        eng::Director::instance()->setContentScaleFactor(scale);
        KvSprite::screenType = 0;
    }
    // A picture of 100 x 60 pixels made in code, its frames registered under names.
    static eng::Texture2D* art() {
        eng::Texture2D* texture = eng::Texture2D::createWithSize(100, 60);
        eng::TextureCache::instance()->addTexture(texture, "code/art.png");
        return texture;
    }
    static void addFrame(eng::Texture2D* texture, const char* name, eng::Rect rect) {
        eng::SpriteFrameCache::instance()->addSpriteFrame(eng::SpriteFrame::create(texture, rect), name);
    }
    static float engineScaleX(KvSprite* s) { return s->eng::Sprite::getScaleX(); }
};

TEST_F(KvSpriteTest, AtContentScaleOneTheSpriteDrawsAtHalfScaleAndReportsAsAtTwo) {
    useContentScale(1.0f);
    KvSprite* sprite = KvSprite::spriteWithTexture(art()); // 100 x 60 points at scale 1
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(1, KvSprite::screenType);
    EXPECT_FLOAT_EQ(0.5f, engineScaleX(sprite));
    EXPECT_FLOAT_EQ(1.0f, sprite->getScale());
    EXPECT_FLOAT_EQ(1.0f, sprite->getScaleY());
    EXPECT_EQ(eng::Size(50, 30), sprite->getContentSize());
    EXPECT_EQ(eng::Size(100, 60), sprite->getOriginContentSize());

    sprite->setScale(2);
    EXPECT_FLOAT_EQ(1.0f, engineScaleX(sprite));
    EXPECT_FLOAT_EQ(2.0f, sprite->getScaleX());
    EXPECT_EQ(eng::Size(100, 60), sprite->getContentSize());
    sprite->setScaleY(1);
    EXPECT_EQ(eng::Size(100, 30), sprite->getContentSize());

    // The decision is kept for the run, whatever the content scale does later.
    eng::Director::instance()->setContentScaleFactor(2.0f);
    EXPECT_EQ(1, KvSprite::screenType);
    KvSprite* later = KvSprite::createSpriteInit();
    EXPECT_FLOAT_EQ(0.5f, engineScaleX(later));
}

// The engine lays out the quad, flips and reports its frame from its own size, not the half size
// the sprite reports at content scale 1.
TEST_F(KvSpriteTest, AtContentScaleOneQuadFlipsAndFrameKeepTheWholePicture) {
    useContentScale(1.0f);
    KvSprite* sprite = KvSprite::spriteWithTexture(art());
    ASSERT_NE(nullptr, sprite);
    auto expectWholeQuad = [sprite](const char* when) {
        const eng::Quad& quad = sprite->getQuad();
        EXPECT_FLOAT_EQ(0, quad.bl.x) << when;
        EXPECT_FLOAT_EQ(0, quad.bl.y) << when;
        EXPECT_FLOAT_EQ(100, quad.tr.x) << when;
        EXPECT_FLOAT_EQ(60, quad.tr.y) << when;
        EXPECT_EQ(eng::Size(100, 60), sprite->getOriginContentSize()) << when;
        EXPECT_EQ(eng::Size(50, 30), sprite->getContentSize()) << when;
    };
    expectWholeQuad("made");
    sprite->setTextureRect(eng::Rect(0, 0, 100, 60));
    expectWholeQuad("rect set");
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    expectWholeQuad("flipped");
    sprite->setFlipX(false);
    sprite->setFlipY(false);
    expectWholeQuad("flipped back");
    eng::SpriteFrame* frame = sprite->displayFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(eng::Size(100, 60), frame->getOriginalSize());
}

TEST_F(KvSpriteTest, ChildrenOfAHalfScaleSpriteKeepTheirSize) {
    useContentScale(1.0f);
    KvSprite* sprite = KvSprite::spriteWithTexture(art());
    eng::Node* label = eng::Node::create();
    sprite->addChild(label);
    EXPECT_FLOAT_EQ(2.0f, label->getScaleX());
    EXPECT_FLOAT_EQ(2.0f, label->getScaleY());

    // A sprite child reports its own rule: it shows at its normal size too.
    KvSprite* badge = KvSprite::spriteWithTexture(art());
    sprite->addChild(badge, 3, 9);
    EXPECT_FLOAT_EQ(1.0f, engineScaleX(badge));
    EXPECT_EQ(badge, sprite->getChildByTag(9));
    EXPECT_EQ(3, badge->getZOrder());

    // A parent at full engine scale leaves its children alone.
    sprite->setScale(2);
    eng::Node* plain = eng::Node::create();
    sprite->addChild(plain);
    EXPECT_FLOAT_EQ(1.0f, plain->getScaleX());
}

TEST_F(KvSpriteTest, AtContentScaleTwoTheSizeIgnoresTheScale) {
    KvSprite* sprite = KvSprite::spriteWithTexture(art()); // 50 x 30 points at scale 2
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(2, KvSprite::screenType);
    EXPECT_FLOAT_EQ(1.0f, engineScaleX(sprite));
    EXPECT_EQ(eng::Size(50, 30), sprite->getContentSize());
    sprite->setScale(3);
    EXPECT_FLOAT_EQ(3.0f, engineScaleX(sprite));
    EXPECT_FLOAT_EQ(3.0f, sprite->getScale());
    EXPECT_EQ(eng::Size(50, 30), sprite->getContentSize());
    eng::Node* child = eng::Node::create();
    sprite->addChild(child);
    EXPECT_FLOAT_EQ(1.0f, child->getScaleX());
}

TEST_F(KvSpriteTest, CreatorsFindFramesAndCachedTexturesOnly) {
    eng::Texture2D* texture = art();
    addFrame(texture, "a.png", eng::Rect(0, 0, 20, 10));
    EXPECT_NE(nullptr, KvSprite::spriteWithFrameName("a.png"));
    EXPECT_EQ(nullptr, KvSprite::spriteWithFrameName("missing.png"));
    KvSprite* cached = KvSprite::spriteWithTextureName("code/art.png");
    ASSERT_NE(nullptr, cached);
    EXPECT_EQ(texture, cached->getTexture());
    EXPECT_EQ(nullptr, KvSprite::spriteWithTextureName("never/loaded.png"));
    EXPECT_EQ(nullptr, KvSprite::spriteWithFile("no/such/picture.png"));
    KvSprite* empty = KvSprite::createSpriteInit();
    ASSERT_NE(nullptr, empty);
    EXPECT_FALSE(empty->isTouchEnable());
}

TEST_F(KvSpriteTest, ChangImagesShowsAnotherFrameAndIgnoresUnknownOrSameNames) {
    eng::Texture2D* texture = art();
    addFrame(texture, "a.png", eng::Rect(0, 0, 20, 10));
    addFrame(texture, "b.png", eng::Rect(20, 0, 30, 12));
    KvSprite* sprite = KvSprite::spriteWithFrameName("a.png");
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();

    sprite->changImages("b.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(cache->spriteFrameByName("b.png")));
    sprite->changImages("missing.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(cache->spriteFrameByName("b.png")));

    // Showing the frame already shown does nothing, so a size set since then stays.
    sprite->setContentSize(eng::Size(99, 99));
    sprite->changImages("b.png");
    EXPECT_EQ(eng::Size(99, 99), sprite->getContentSize());
}

TEST_F(KvSpriteTest, HighlightChangesTheBlendOnlyWhenTheFlagChanges) {
    KvSprite* sprite = KvSprite::spriteWithTexture(art());
    sprite->setHightlight(true);
    EXPECT_EQ(eng::BlendFunc(770, 771), sprite->getBlendFunc());
    sprite->setBlendFunc(eng::BlendFunc(1, 1));
    sprite->setHightlight(true);
    EXPECT_EQ(eng::BlendFunc(1, 1), sprite->getBlendFunc());
    sprite->setHightlight(false);
    EXPECT_EQ(eng::BlendFunc(1, 771), sprite->getBlendFunc());
}

TEST_F(KvSpriteTest, FlashSpriteStartsInvisibleAndPulsesBetween200And50) {
    addFrame(art(), "glow.png", eng::Rect(0, 0, 20, 20));
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    KvFlashSprite* flash = KvFlashSprite::CreateFlashSprite("glow.png", 1.0f, 0.5f);
    ASSERT_NE(nullptr, flash);
    EXPECT_EQ(0, flash->getOpacity());
    EXPECT_TRUE(flash->isHightlight());
    scene->addChild(flash);

    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(100, flash->getOpacity(), 5);
    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(200, flash->getOpacity(), 5);
    eng::TestKit::advance(0.5f);
    EXPECT_NEAR(50, flash->getOpacity(), 5);
    eng::TestKit::advance(0.5f);
    EXPECT_GT(flash->getOpacity(), 100);
    EXPECT_EQ(nullptr, KvFlashSprite::CreateFlashSprite("missing.png", 1, 1));
}

TEST_F(KvSpriteTest, GreyScaleSpriteDrawsWithItsOwnLuminanceProgram) {
    art();
    RzGrayScaleSprite* grey = RzGrayScaleSprite::create("code/art.png");
    ASSERT_NE(nullptr, grey);
    eng::GLProgram* program = grey->getShaderProgram();
    ASSERT_NE(nullptr, program);
    EXPECT_TRUE(program->isLinked());
    EXPECT_TRUE(program->areUniformsUpdated());
    EXPECT_EQ(0, program->getAttribLocation("a_position"));
    EXPECT_EQ(1, program->getAttribLocation("a_color"));
    EXPECT_EQ(2, program->getAttribLocation("a_texCoord"));
    EXPECT_NE(std::string::npos, program->getFragmentSource().find("0.299, 0.587, 0.114"));
    EXPECT_EQ(std::string(eng::kPositionTextureColorVert), program->getVertexSource());

    // Vertex colour and opacity do not matter; the output is opaque, transparent texels black.
    eng::Color4F out = program->shade(eng::Color4F(0.2f, 0.4f, 0.6f, 0.5f), eng::Color4F(1, 0, 0, 0.3f));
    EXPECT_NEAR(0.363f, out.r, 1e-5);
    EXPECT_NEAR(0.363f, out.g, 1e-5);
    EXPECT_NEAR(0.363f, out.b, 1e-5);
    EXPECT_FLOAT_EQ(1.0f, out.a);
    eng::Color4F clear = program->shade(eng::Color4F(0, 0, 0, 0), eng::Color4F(1, 1, 1, 1));
    EXPECT_EQ(eng::Color4F(0, 0, 0, 1), clear);

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(grey);
    unsigned usesBefore = program->useCount();
    eng::TestKit::runScene(scene);
    std::vector<eng::DrawCall> calls = eng::DrawRecorder::instance().callsFor(grey);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(grey->getTexture()->getName(), calls[0].textureId);
    EXPECT_GT(program->useCount(), usesBefore);

    EXPECT_EQ(nullptr, RzGrayScaleSprite::create("no/such/picture.png"));
}

} // namespace

TEST(KvSpriteScreenTest, AnEngineResetMakesTheNextSpriteReadTheScaleAgain) {
    eng::TestKit::reset();
    eng::Director::instance()->setContentScaleFactor(1.0f);
    KvSprite::screenType = 0;
    ASSERT_NE(nullptr, KvSprite::createSpriteInit());
    EXPECT_EQ(1, KvSprite::screenType);
    // The reset puts the scale back at 2; sprites made after it must not stay at half size.
    eng::TestKit::reset();
    KvSprite* sprite = KvSprite::createSpriteInit();
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(2, KvSprite::screenType);
    EXPECT_FLOAT_EQ(1.0f, sprite->eng::Sprite::getScaleX());
    eng::TestKit::reset();
}
