/*
 * Loads sprite sheets from generated plist and picture files and checks which frames the cache
 * then holds. Sheet text is assembled by two small helpers, written into the test's assets and
 * read back through the cache, which turns pixels into points and finds the texture. Later tests
 * cover numbered series and the animations built from them: both are derived from the frames
 * present, so each added or removed frame must be reflected in the next lookup.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Animation.h"

#include "PictureFixture.h"

using eng::Rect;
using eng::SpriteFrame;
using eng::SpriteFrameCache;
using eng::TextureCache;

namespace {

// Wraps the frame entries in a format 2 sheet. An empty texture name is allowed and makes the
// cache fall back on the plist's own name.
std::string sheet(const std::string& frames, const std::string& texture = "zone.png") {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string></dict></dict></plist>";
}

// Offset and source size are the same for each frame: {2,-2} and {24,24} in pixels, which read
// back as (1,-1) and 12 x 12 points at content scale 2.
std::string frame(const std::string& name, const std::string& rect, bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{2,-2}</string><key>rotated</key><" +
           (rotated ? "true" : "false") + "/><key>sourceSize</key><string>{24,24}</string></dict>";
}

} // namespace

class SpriteFrameCacheTest : public PictureFixture {};

TEST_F(SpriteFrameCacheTest, ReadsASheetInPointsAndRemovesItsFrames) {
    png("ui/zone.png", 128, 64);
    text("ui/zone.plist",
         sheet(frame("zone_a.png", "{{0,0},{20,20}}") + frame("zone_b.png", "{{20,0},{10,16}}", true)));
    SpriteFrameCache* cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/zone.plist"));
    EXPECT_TRUE(cache->isPlistLoaded("ui/zone.plist"));

    SpriteFrame* b = cache->spriteFrameByName("zone_b.png");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(Rect(10, 0, 5, 8), b->getRect()); // pixels halved at content scale 2
    EXPECT_EQ(Rect(20, 0, 10, 16), b->getRectInPixels());
    EXPECT_TRUE(b->isRotated());
    EXPECT_EQ(eng::Point(1, -1), b->getOffset());
    EXPECT_EQ(eng::Size(12, 12), b->getOriginalSize());
    // The sheet names only "zone.png"; the name is resolved against the plist's folder, giving
    // "ui/zone.png".
    EXPECT_EQ(TextureCache::instance()->textureForKey("ui/zone.png"), b->getTexture());

    png("other.png", 8, 8);
    // A frame that did not come from the sheet, to show that removal by file takes only the
    // sheet's own frames.
    cache->addSpriteFrame(
        SpriteFrame::create(TextureCache::instance()->addImage("other.png"), Rect(0, 0, 4, 4)), "other.png");
    cache->removeSpriteFramesFromFile("ui/zone.plist");
    EXPECT_EQ(nullptr, cache->spriteFrameByName("zone_a.png"));
    EXPECT_NE(nullptr, cache->spriteFrameByName("other.png"));
    EXPECT_FALSE(cache->isPlistLoaded("ui/zone.plist"));
}

TEST_F(SpriteFrameCacheTest, TextureCanBeGivenAndDefaultsToThePlistName) {
    png("fx.png", 32, 32);
    png("fx.pvr.ccz.png", 2, 2);
    testimg::writeFile(assets / "fx.pvr.ccz", testimg::makePvrCcz(32, 32));
    text("fx.plist", sheet(frame("fx_0.png", "{{0,0},{8,8}}"), ""));
    SpriteFrameCache* cache = SpriteFrameCache::instance();

    // The sheet has an empty texture name, so "fx.plist" leads to "fx.png".
    ASSERT_TRUE(cache->addSpriteFramesWithFile("fx.plist"));
    EXPECT_EQ(TextureCache::instance()->textureForKey("fx.png"),
              cache->spriteFrameByName("fx_0.png")->getTexture());
    // Loading an already loaded sheet with an explicit texture must replace the frame, not keep
    // the one bound to the earlier texture.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("fx.plist", "fx.pvr.ccz"));
    EXPECT_EQ(TextureCache::instance()->textureForKey("fx.pvr.ccz"),
              cache->spriteFrameByName("fx_0.png")->getTexture());
}

TEST_F(SpriteFrameCacheTest, BadSheetsLeaveTheCacheAsItWas) {
    png("zone.png", 64, 64);
    // The valid frame comes first, so a loader that stored frames while reading would leave
    // "ok.png" behind when the second one fails.
    text("bad.plist", sheet(frame("ok.png", "{{0,0},{4,4}}") + frame("bad.png", "{{0,0},{4}}")));
    text("broken.plist", "<plist><dict><key>frames</key><dict>");
    text("notex.plist", sheet(frame("ok.png", "{{0,0},{4,4}}"), "missing.png"));
    SpriteFrameCache* cache = SpriteFrameCache::instance();
    // Four ways to fail: a malformed rectangle, XML that breaks off, a texture that cannot be
    // found and a plist that does not exist. The same cache is used throughout, so a leftover from
    // one would also show in the next.
    for (const char* plist : {"bad.plist", "broken.plist", "notex.plist", "missing.plist"}) {
        EXPECT_FALSE(cache->addSpriteFramesWithFile(plist)) << plist;
        EXPECT_EQ(0u, cache->count()) << plist;
        EXPECT_FALSE(cache->isPlistLoaded(plist)) << plist;
    }
    EXPECT_EQ(nullptr, cache->spriteFrameByName("ok.png"));
}

TEST_F(SpriteFrameCacheTest, NumberedFramesFollowTheCacheAsFramesComeAndGo) {
    png("ui/walk.png", 64, 64);
    text("ui/walk.plist", sheet(frame("walk_0.png", "{{0,0},{8,8}}") + frame("walk_1.png", "{{8,0},{8,8}}") +
                                    frame("walk_3.png", "{{16,0},{8,8}}"),
                                "walk.png"));
    SpriteFrameCache* cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/walk.plist"));
    // The series stops at the first gap and never goes past the number asked for.
    ASSERT_EQ(2u, cache->numberedFrames("walk_", ".png", 9).size());
    EXPECT_EQ(1u, cache->numberedFrames("walk_", ".png", 1).size());
    EXPECT_EQ(cache->findSpriteFrame("walk_1.png"), cache->numberedFrames("walk_", ".png", 9)[1]);
    EXPECT_TRUE(cache->numberedFrames("walk_", ".png", 0).empty());
    // This prefix and suffix join to the same "walk_.png" as the pair above, yet ask for names
    // like "walk0_.png". Remembering a series by the joined text alone would wrongly return the
    // walk frames.
    EXPECT_TRUE(cache->numberedFrames("walk", "_.png", 9).empty());

    // Filling the gap lengthens the series; removing a frame shortens it at once.
    cache->addSpriteFrame(cache->findSpriteFrame("walk_0.png"), "walk_2.png");
    EXPECT_EQ(4u, cache->numberedFrames("walk_", ".png", 9).size());
    // Without number 1 the series ends after frame 0, even though 2 and 3 remain.
    cache->removeSpriteFrameByName("walk_1.png");
    EXPECT_EQ(1u, cache->numberedFrames("walk_", ".png", 9).size());
    cache->removeSpriteFrames();
    EXPECT_TRUE(cache->numberedFrames("walk_", ".png", 9).empty());
}

TEST_F(SpriteFrameCacheTest, NumberedAnimationsAreSharedUntilAFrameComesOrGoes) {
    png("ui/walk.png", 64, 64);
    text("ui/walk.plist", sheet(frame("walk_0.png", "{{0,0},{8,8}}") + frame("walk_1.png", "{{8,0},{8,8}}") +
                                    frame("walk_3.png", "{{16,0},{8,8}}"),
                                "walk.png"));
    SpriteFrameCache* cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/walk.plist"));
    eng::Animation* walk = cache->numberedAnimation("walk_", ".png", 9, 0.1f);
    ASSERT_EQ(2u, walk->getFrames().size());
    EXPECT_EQ(cache->findSpriteFrame("walk_1.png"), walk->getFrames()[1]->getSpriteFrame());
    EXPECT_FLOAT_EQ(0.1f, walk->getDelayPerUnit());
    // The same prefix, suffix, limit and delay return the very same object, so callers share it
    // and must not change it.
    EXPECT_EQ(walk, cache->numberedAnimation("walk_", ".png", 9, 0.1f));
    // Another length or delay is another animation; an empty series gives an empty one.
    EXPECT_EQ(1u, cache->numberedAnimation("walk_", ".png", 1, 0.1f)->getFrames().size());
    EXPECT_FLOAT_EQ(0.2f, cache->numberedAnimation("walk_", ".png", 9, 0.2f)->getDelayPerUnit());
    EXPECT_TRUE(cache->numberedAnimation("run_", ".png", 9, 0.1f)->getFrames().empty());
    EXPECT_EQ(2u, cache->numberedCount("walk_", ".png", 9));

    // An animate that holds the old animation keeps it whole when the cache lets it go.
    walk->retain();
    cache->addSpriteFrame(cache->findSpriteFrame("walk_0.png"), "walk_2.png");
    eng::Animation* longer = cache->numberedAnimation("walk_", ".png", 9, 0.1f);
    // The old animation still has its two frames while the new one has four, so the cache builds
    // another object instead of extending the shared one.
    EXPECT_EQ(4u, longer->getFrames().size());
    EXPECT_EQ(2u, walk->getFrames().size());
    EXPECT_EQ(4u, cache->numberedCount("walk_", ".png", 9));
    cache->removeSpriteFrameByName("walk_1.png");
    EXPECT_EQ(1u, cache->numberedAnimation("walk_", ".png", 9, 0.1f)->getFrames().size());
    cache->removeSpriteFrames();
    EXPECT_TRUE(cache->numberedAnimation("walk_", ".png", 9, 0.1f)->getFrames().empty());
    EXPECT_EQ(0u, cache->numberedCount("walk_", ".png", 9));
    // The animation owns its frames, so they outlive the emptied cache.
    EXPECT_NE(nullptr, walk->getFrames()[1]->getSpriteFrame());
    walk->release();
}
