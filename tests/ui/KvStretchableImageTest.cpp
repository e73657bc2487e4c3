// Nine-slice images: pieces cut from the frame, placed and stretched for a size at content scale
// 1 and 2, absent pieces, colour and opacity over the pieces, baking into a cached texture; the
// tiled image's tiles.
#include "ui/KvStretchableImage.h"
#include "ui/KvTileImage.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextMetric.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

using Korvane::KvSprite;
using Korvane::KvStretchableImage;

namespace {

// The size a piece is drawn at: its frame's size times its engine scale.
float drawnWidth(const KvSprite* piece) {
    // The qualified call passes by the scale that KvSprite reports, which at content scale 1 is
    // twice the engine's. A one-point strip reported at 160 there has engine scale 80 and is drawn
    // 80 wide.
    return piece->getOriginContentSize().width * piece->eng::Node::getScaleX();
}
float drawnHeight(const KvSprite* piece) {
    return piece->getOriginContentSize().height * piece->eng::Node::getScaleY();
}

// Builds frames at a chosen content scale and clears what outlives a test: the two caches, which
// hold frames and baked textures by name, and the sprite's remembered screen type.
class KvStretchableImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(nullptr);
        // Zero makes the next sprite read the content scale again; otherwise the choice of an
        // earlier test would stay in force.
        KvSprite::screenType = 0;
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
    }
    void TearDown() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        KvSprite::screenType = 0;
    }
    // A frame of the given size in points at the given place of a 64 x 64 point texture made in
    // code, at the given content scale.
    eng::SpriteFrame* frame(float scale, const eng::Rect& rect, bool rotated = false) {
        // The scale has to be set before the texture and the sprites are made, since sizes in
        // points depend on it. At scale 2 the texture is 128 pixels wide, at scale 1 it is 64, and
        // both are 64 points.
        eng::Director::instance()->setContentScaleFactor(scale);
        KvSprite::screenType = 0;
        eng::Texture2D* texture = eng::Texture2D::createWithSize(int(64 * scale), int(64 * scale));
        // A zero offset and an original size equal to the rect describe a frame with no trimmed
        // border, so the cuts can be worked out from the rect alone.
        eng::SpriteFrame* f = eng::SpriteFrame::create(texture, rect, rotated, eng::Point(), rect.size);
        eng::SpriteFrameCache::instance()->addSpriteFrame(f, "box.png");
        return f;
    }
    eng::Scene* m_scene = nullptr;
};

// With no stretch point given, the cut falls at half the frame, (10, 5) of 20 x 10. Added to the
// frame's origin (2, 1), this puts the right-hand and lower pieces at x 12 and y 6.
TEST_F(KvStretchableImageTest, PiecesAreCutAroundTheMiddleOfTheFrame) {
    KvStretchableImage* image =
        KvStretchableImage::stretchableImage(frame(2, eng::Rect(2, 1, 20, 10)), false);
    ASSERT_NE(image, nullptr);
    // Rects count y downwards in the texture, while anchors count it upwards, so the top pieces
    // start at y 1 but have anchor y 1 for their upper edge. The strips and the centre are one
    // point thick, taken from the first column or row after the cut, and so share texels with the
    // corner next to them.
    struct Case {
        const char* name;
        KvSprite* piece;
        eng::Rect rect;
        eng::Point anchor;
    } cases[] = {
        {"top-left", image->m_topLeft, {2, 1, 10, 5}, {0, 1}},
        {"top-right", image->m_topRight, {12, 1, 10, 5}, {1, 1}},
        {"bottom-left", image->m_bottomLeft, {2, 6, 10, 5}, {0, 0}},
        {"bottom-right", image->m_bottomRight, {12, 6, 10, 5}, {1, 0}},
        {"left", image->m_left, {2, 6, 10, 1}, {0, 0}},
        {"right", image->m_right, {12, 6, 10, 1}, {1, 0}},
        {"top", image->m_top, {12, 1, 1, 5}, {0, 1}},
        {"bottom", image->m_bottom, {12, 6, 1, 5}, {0, 0}},
        {"centre", image->m_center, {12, 6, 1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.piece, nullptr);
        EXPECT_EQ(c.piece->getTextureRect(), c.rect);
        EXPECT_EQ(c.piece->getAnchorPoint(), c.anchor);
        // Pieces hang in the batch node and not directly under the image, which lets them be drawn
        // together and hidden with one flag.
        EXPECT_EQ(c.piece->getParent(), image->m_batch);
        EXPECT_EQ(c.piece->getZOrder(), -1);
    }
    EXPECT_EQ(image->m_batch->getParent(), image);
    EXPECT_EQ(image->m_batch->getZOrder(), -1);
    EXPECT_EQ(image->m_batch->getCapacity(), 29u);
    EXPECT_EQ(image->getAnchorPoint(), eng::Point(0.5f, 0.5f));
}

TEST_F(KvStretchableImageTest, RotatedFrameCutsRotatedPieces) {
    // In a rotated frame the piece's offset is turned while its size stays as it was before the
    // turn. With R = (2, 1, 20, 10), the top-right piece has offset (10, 0) and size 10 x 5, so
    // its origin is 2 + 10 - (0 + 5) = 7 and 1 + 10 = 11.
    KvStretchableImage* image =
        KvStretchableImage::stretchableImage(frame(2, eng::Rect(2, 1, 20, 10), true), false);
    ASSERT_NE(image, nullptr);
    // Origin (R.x + R.h - (offset y + height), R.y + offset x).
    EXPECT_EQ(image->m_topRight->getTextureRect(), eng::Rect(7, 11, 10, 5));
    EXPECT_TRUE(image->m_topRight->isTextureRectRotated());
    // Offset (0, 5) gives 2 + 10 - (5 + 5) = 2 and 1 + 0 = 1.
    EXPECT_EQ(image->m_bottomLeft->getTextureRect(), eng::Rect(2, 1, 10, 5));
}

TEST_F(KvStretchableImageTest, PiecesArePlacedAndStretchedAtContentScaleOneAndTwo) {
    // Both rows describe the same box on screen. At scale 1 the frame is 40 points wide and its
    // corner 20, but sprites are drawn at half scale, so the corner covers 10, just as the
    // 10-point corner does at scale 2.
    struct Case {
        float scale;
        float framePoints; // frame size in points (width; height is half)
        eng::Size initial;
        float corner; // drawn corner width
    } cases[] = {
        {2, 20, {20, 10}, 10}, {1, 40, {20, 10}, 10}, // art at double size: the box starts at half the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "content scale " << c.scale);
        KvStretchableImage* image = KvStretchableImage::stretchableImage(
            frame(c.scale, eng::Rect(0, 0, c.framePoints, c.framePoints / 2)), false);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getContentSize(), c.initial);

        image->setContentSize(eng::Size(100, 50));
        // Each corner is anchored at its own outer corner, so its position is simply that corner
        // of the box. The strips and the centre start after the drawn corner size, 10 across and 5
        // up.
        EXPECT_EQ(image->m_topLeft->getPosition(), eng::Point(0, 50));
        EXPECT_EQ(image->m_topRight->getPosition(), eng::Point(100, 50));
        EXPECT_EQ(image->m_bottomRight->getPosition(), eng::Point(100, 0));
        EXPECT_EQ(image->m_bottomLeft->getPosition(), eng::Point(0, 0));
        EXPECT_EQ(image->m_left->getPosition(), eng::Point(0, 5));
        EXPECT_EQ(image->m_right->getPosition(), eng::Point(100, 5));
        EXPECT_EQ(image->m_bottom->getPosition(), eng::Point(10, 0));
        EXPECT_EQ(image->m_top->getPosition(), eng::Point(10, 50));
        EXPECT_EQ(image->m_center->getPosition(), eng::Point(10, 5));
        // Factors 2 x gap / content scale; the one-point strips then span the gaps exactly.
        EXPECT_EQ(image->m_bottom->getScaleX(), 2 * 80 / c.scale);
        // Upwards the gap is 50 - 5 - 5 = 40, giving 40 and 80.
        EXPECT_EQ(image->m_left->getScaleY(), 2 * 40 / c.scale);
        EXPECT_EQ(drawnWidth(image->m_bottom), 80.0f);
        EXPECT_EQ(drawnWidth(image->m_top), 80.0f);
        EXPECT_EQ(drawnWidth(image->m_center), 80.0f);
        EXPECT_EQ(drawnHeight(image->m_left), 40.0f);
        EXPECT_EQ(drawnHeight(image->m_right), 40.0f);
        EXPECT_EQ(drawnHeight(image->m_center), 40.0f);
        EXPECT_EQ(drawnWidth(image->m_topLeft), c.corner);
    }
}

// The gap is not held at zero when the corners do not fit: 10 - 10 - 10 = -10 across and 4 - 5 - 5
// = -6 up. The corners still go to the corners of the box.
TEST_F(KvStretchableImageTest, SmallerThanTheFrameGivesNegativeFactors) {
    KvStretchableImage* image =
        KvStretchableImage::stretchableImage(frame(2, eng::Rect(0, 0, 20, 10)), false);
    image->setContentSize(eng::Size(10, 4));
    EXPECT_EQ(image->m_bottom->getScaleX(), -10.0f);
    EXPECT_EQ(image->m_left->getScaleY(), -6.0f);
    EXPECT_EQ(image->m_topRight->getPosition(), eng::Point(10, 4));
}

// A stretch point at the full frame width leaves nothing to its right. Pieces of zero width are
// not made and their pointers stay null, so code that walks the pieces has to allow for null.
TEST_F(KvStretchableImageTest, StretchPointOnTheRightEdgeLeavesOutTheRightPieces) {
    // (40, 10) pixels = (20, 5) points at content scale 2.
    KvStretchableImage* image =
        KvStretchableImage::stretchableImage(frame(2, eng::Rect(0, 0, 20, 10)), eng::Point(40, 10), false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_topRight, nullptr);
    EXPECT_EQ(image->m_bottomRight, nullptr);
    EXPECT_EQ(image->m_right, nullptr);
    ASSERT_NE(image->m_center, nullptr);
    // Three pieces of the left column, plus top, bottom and centre.
    EXPECT_EQ(image->m_batch->getChildrenCount(), 6u);
    image->setContentSize(eng::Size(50, 30));
    EXPECT_EQ(image->m_bottom->getScaleX(), 30.0f); // 50 - 20 - 0
    EXPECT_EQ(image->m_top->getPosition(), eng::Point(20, 30));
}

TEST_F(KvStretchableImageTest, SameSizeTwiceRebuildsNothing) {
    KvStretchableImage* image =
        KvStretchableImage::stretchableImage(frame(2, eng::Rect(0, 0, 20, 10)), false);
    image->setContentSize(eng::Size(60, 30));
    // A position the layout would never choose serves as a marker: it survives only if the second
    // call with the same size skips the layout.
    image->m_top->setPosition(eng::Point(1, 2));
    image->setContentSize(eng::Size(60, 30));
    EXPECT_EQ(image->m_top->getPosition(), eng::Point(1, 2));
    image->setWidth(70);
    EXPECT_EQ(image->getContentSize(), eng::Size(70, 30));
    // The new width runs the layout again, which puts the strip back at its place and wipes out
    // the marker.
    EXPECT_EQ(image->m_top->getPosition(), eng::Point(10, 30));
    image->setContentWidth(80);
    EXPECT_EQ(image->getContentSize(), eng::Size(80, 30));
}

TEST_F(KvStretchableImageTest, ColourAndOpacityGoToEveryPiece) {
    KvStretchableImage* image =
        KvStretchableImage::stretchableImage(frame(2, eng::Rect(0, 0, 20, 10)), false);
    image->setColor(eng::Color3B(10, 20, 30));
    image->setOpacity(77);
    image->setOpacityModifyRGB(false);
    // The list holds the addresses of the piece members, not the pieces, hence the double pointer
    // and the null check on what it points to. A cut in the middle makes all nine.
    for (KvSprite** piece : image->m_pieces) {
        ASSERT_NE(*piece, nullptr);
        EXPECT_EQ((*piece)->getColor(), eng::Color3B(10, 20, 30));
        EXPECT_EQ((*piece)->getOpacity(), 77);
    }
    EXPECT_EQ(image->getColor(), eng::Color3B(10, 20, 30));
    EXPECT_EQ(image->getDisplayedOpacity(), 77);
    EXPECT_FALSE(image->isOpacityModifyRGB());
    EXPECT_TRUE(image->isCascadeOpacityEnabled());

    m_scene->addChild(image);
    eng::TestKit::step();
    // The recorder is asked for the batch, since the batch node issues the draw for its children.
    auto calls = eng::DrawRecorder::instance().callsFor(image->m_batch);
    ASSERT_EQ(calls.size(), 1u); // the nine pieces in one batch call
}

// Follows a baked texture from its making to its removal. The image that finds no texture under
// its key renders one and owns it; a later image with the same key borrows it.
TEST_F(KvStretchableImageTest, BakingRendersOnceIntoACachedTexture) {
    eng::SpriteFrame* f = frame(2, eng::Rect(0, 0, 20, 10));
    KvStretchableImage* first = KvStretchableImage::stretchableImage(f, true);
    // Creation hands over an object held by the pool alone, so the test takes its own reference to
    // decide when each image dies.
    first->retain();
    first->setContentSize(eng::Size(100, 50));
    char key[64];
    // The key carries the source texture's name and the box size, so two images of the same frame
    // and size meet at one cache entry.
    std::snprintf(key, sizeof key, "%d_0.0_0.0_100.0_50.0.png", int(f->getTexture()->getName()));
    EXPECT_EQ(first->m_bakingKey, key);
    eng::Texture2D* baked = eng::TextureCache::instance()->textureForKey(key);
    ASSERT_NE(baked, nullptr);
    ASSERT_NE(first->m_bakedSprite, nullptr);
    EXPECT_EQ(first->m_bakedSprite->getTexture(), baked);
    // The picture rendered into the texture is stored upside down, and the flip sets it upright.
    EXPECT_TRUE(first->m_bakedSprite->isFlipY());
    EXPECT_EQ(first->m_bakedSprite->getAnchorPoint(), eng::Point(0, 0));
    // The pieces stay in the tree but are hidden, or they would be drawn as well as the baked
    // picture.
    EXPECT_FALSE(first->m_batch->isVisible());
    EXPECT_TRUE(first->m_ownsBakedTexture);

    KvStretchableImage* second = KvStretchableImage::stretchableImage(f, true);
    second->retain();
    second->setContentSize(eng::Size(100, 50));
    EXPECT_EQ(second->m_bakedSprite->getTexture(), baked);
    EXPECT_FALSE(second->m_ownsBakedTexture);

    eng::TestKit::step(); // the pool lets go; only this test holds the two images
    second->release();    // does not own it: the texture stays
    EXPECT_NE(eng::TextureCache::instance()->textureForKey(key), nullptr);
    // The owner's end takes the texture out of the cache. Releasing the borrower first is what
    // shows the difference between the two.
    first->release();
    EXPECT_EQ(eng::TextureCache::instance()->textureForKey(key), nullptr);
}

TEST_F(KvStretchableImageTest, ResizingABakedImageDropsItsOldTexture) {
    eng::SpriteFrame* f = frame(2, eng::Rect(0, 0, 20, 10));
    KvStretchableImage* image = KvStretchableImage::stretchableImage(f, true);
    // Baking already happens at creation, at the starting size of 20 x 10, so there is a key
    // before a size is set. It is copied because the resize replaces the member.
    std::string oldKey = image->m_bakingKey;
    ASSERT_NE(eng::TextureCache::instance()->textureForKey(oldKey), nullptr);
    image->setContentSize(eng::Size(30, 30));
    EXPECT_EQ(eng::TextureCache::instance()->textureForKey(oldKey), nullptr);
    EXPECT_NE(eng::TextureCache::instance()->textureForKey(image->m_bakingKey), nullptr);
    // The sprite of the old size has to be replaced; one left behind would make the count 3.
    EXPECT_EQ(image->getChildrenCount(), 2u); // the batch and one baked sprite
}

TEST_F(KvStretchableImageTest, TileImageRepeatsItsFrameWithOverlappingRows) {
    // Called only to register "box.png", which the tile image looks up by name.
    frame(2, eng::Rect(0, 0, 10, 10));
    auto* tile = Korvane::KvTileImage::tileImageWithFrame("box.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    // Without smoothing, texels from beyond a tile's edge are not blended in, which would show as
    // seams between tiles.
    EXPECT_FALSE(tile->getTexture()->isAntiAlias());
    tile->setContentSize(eng::Size(25, 15)); // 50 x 30 pixels of 20 x 20 pixel tiles
    // Tiles run column by column. Columns step by the full 20 pixels and the last is cut to 50 -
    // 40 = 10. Rows step by 19, so they overlap by one pixel, and the second is cut to 30 - 19 =
    // 11.
    std::vector<eng::Rect> expected = {{0, 0, 20, 20},   {0, 19, 20, 11}, {20, 0, 20, 20},
                                       {20, 19, 20, 11}, {40, 0, 10, 20}, {40, 19, 10, 11}};
    EXPECT_EQ(tile->tileRects(), expected);
    m_scene->addChild(tile);
    eng::TestKit::step();
    // One draw for each tile, three columns by two rows.
    EXPECT_EQ(eng::DrawRecorder::instance().callsFor(tile).size(), 6u);
    EXPECT_EQ(Korvane::KvTileImage::tileImageWithFrame("missing.png"), nullptr);
}

} // namespace
