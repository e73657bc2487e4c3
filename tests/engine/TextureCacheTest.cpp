/*
 * Checks that the texture cache hands out one shared texture per picture, counts its bytes, and
 * drops textures by key, by pointer or once nobody else holds them. Pictures are loaded by
 * relative name, and the full path finds the same entry. Reference counts matter throughout, since
 * the pool, the cache and the test can each keep a texture alive.
 */
#include "engine/TextureCache.h"

#include "PictureFixture.h"

using eng::Texture2D;
using eng::TextureCache;

class TextureCacheTest : public PictureFixture {};

TEST_F(TextureCacheTest, LoadsOncePerPathAndFindsByNameOrFullPath) {
    png("ui/a.png", 64, 32);
    testimg::writeFile(assets / "b.pvr.ccz", testimg::makePvrCcz(16, 16, 3, true));
    TextureCache* cache = TextureCache::instance();

    Texture2D* a = cache->addImage("ui/a.png");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, cache->addImage("ui/a.png"));
    EXPECT_EQ(a, cache->textureForKey("ui/a.png"));
    EXPECT_EQ(a, cache->textureForKey(assets / "ui/a.png"));
    EXPECT_EQ(64, a->getPixelsWide());
    EXPECT_EQ(eng::Size(32, 16), a->getContentSize()); // content scale 2
    EXPECT_TRUE(a->hasPremultipliedAlpha());

    Texture2D* b = cache->addImage("b.pvr.ccz");
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a->getName(), b->getName());
    // Both textures count four bytes a pixel: 64 x 32 x 4 = 8192 and 16 x 16 x 4 = 1024, together
    // 9216.
    EXPECT_EQ(64u * 32 * 4 + 16 * 16 * 4, cache->getCachedTextureBytes());

    cache->removeTextureForKey("b.pvr.ccz");
    EXPECT_EQ(nullptr, cache->textureForKey("b.pvr.ccz"));
    EXPECT_EQ(1u, cache->count());
}

TEST_F(TextureCacheTest, BadPicturesLeaveTheCacheAsItWas) {
    png("good.png", 4, 4);
    testimg::Bytes cut = testimg::makePng(4, 4);
    cut.resize(cut.size() - 5);
    testimg::writeFile(assets / "cut.png", cut);
    text("fake.jpg", "not a picture");
    TextureCache* cache = TextureCache::instance();
    ASSERT_NE(nullptr, cache->addImage("good.png"));

    for (const char* name : {"cut.png", "fake.jpg", "missing.png", ""})
        EXPECT_EQ(nullptr, cache->addImage(name)) << name;
    // A failed load adds neither an entry nor bytes, so the totals are still those of good.png:
    // one texture, 4 x 4 x 4 = 64 bytes.
    EXPECT_EQ(1u, cache->count());
    EXPECT_EQ(64u, cache->getCachedTextureBytes());
}

TEST_F(TextureCacheTest, TexturesMadeInCodeLiveUnderTheirKey) {
    TextureCache* cache = TextureCache::instance();
    Texture2D* t = Texture2D::createWithSize(20, 10);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(nullptr, Texture2D::createWithSize(0, 10));
    cache->addTexture(t, "7_0.0_0.0_10.0_5.0.png");
    EXPECT_EQ(t, cache->textureForKey("7_0.0_0.0_10.0_5.0.png"));
    EXPECT_EQ(2u, t->getReferenceCount()); // the pool's and the cache's

    // While the pool holds its reference the texture counts as used. After this step the cache's
    // reference is the last one, so the texture can go.
    eng::TestKit::step(); // drains the pool
    cache->removeUnusedTextures();
    EXPECT_EQ(nullptr, cache->textureForKey("7_0.0_0.0_10.0_5.0.png"));

    Texture2D* kept = Texture2D::createWithSize(2, 2);
    // This reference outlasts the pool's, so removeUnusedTextures leaves the entry alone. It also
    // keeps the pointer valid after removeTexture, until the release at the end.
    kept->retain();
    cache->addTexture(kept, "k");
    eng::TestKit::step();
    cache->removeUnusedTextures();
    EXPECT_EQ(kept, cache->textureForKey("k"));
    cache->removeTexture(kept);
    EXPECT_EQ(0u, cache->count());
    kept->release();
}
