// The per-owner resource cache: shared sheets loaded once and dropped with their last owner, single
// images as frames under their bare names, animation settings from the plist, and keep at release.
#include "frame/KvRCManager.h"

#include "frame/KvJsonParser.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextureCache.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvane::KvRCManager;

namespace {

// Follows what a resource cache holds while two owners load and release. An owner is just an
// address with a list of what it asked for, while sheets and images carry counts shared between
// owners. A count of -1 means there is no entry, and 0 an entry that is kept with nobody using it.
// The counts, the sprite frames and the textures have to agree, so tests look at more than one of
// them. png and sheet supply the file bodies that SetUp writes.
std::string png(std::uint32_t w, std::uint32_t h) {
    testimg::Bytes bytes = testimg::makePng(w, h);
    return std::string(bytes.begin(), bytes.end());
}

// The frames share one 8 x 8 rectangle, since the tests look at their names and number and not at
// their place. extra lands at the top level beside frames and metadata, where the animation
// settings belong.
std::string sheet(int frames, const std::string& extra) {
    std::string body;
    for (int i = 0; i < frames; ++i)
        body += "<key>f_" + std::to_string(i) +
                ".png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key>"
                "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{8,8}</"
                "string></dict>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + body +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict>" + extra +
           "</dict></plist>";
}

class KvRCManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        // These caches are shared by the whole process and would carry entries over from an
        // earlier test.
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        m_root = eng::TestKit::writableFolder() + "rc-assets";
        eng::FileUtils::instance()->setAssetsRoot(m_root);
        eng::FileUtils::instance()->setSearchPaths({"iphone"});
        write("iphone/zone.png", png(64, 32));
        write("iphone/zone.plist", sheet(3, ""));
        write("iphone/fx.png", png(16, 16));
        write("iphone/fx.plist",
              sheet(5, "<key>delay</key><string>0.1</string><key>reverse</key><string>1</string>"));
        write("iphone/ui/icon.png", png(10, 20));
    }
    void TearDown() override {
        // Owners let go before the caches are destroyed, and false drops last references at once.
        // A test may have released an owner already, so a repeated release has to do no harm.
        for (void* owner : {m_a, m_b})
            KvRCManager::releaseResources(owner, false);
        eng::AutoreleasePool::instance().drain();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
    }
    void write(const std::string& name, const std::string& body) {
        ASSERT_TRUE(eng::FileUtils::instance()->writeFile(m_root + "/" + name, body.data(), body.size()));
    }
    // The key is the name given on loading, folder included, unlike the bare names of frames.
    bool textureCached(const std::string& name) {
        return eng::TextureCache::instance()->textureForKey(name) != nullptr;
    }

    std::string m_root;
    int m_ownerA = 0;
    int m_ownerB = 0;
    // Two separate members give two distinct addresses, which is what tells the owners apart.
    void* m_a = &m_ownerA;
    void* m_b = &m_ownerB;
};

} // namespace

TEST_F(KvRCManagerTest, ASharedSheetLoadsOnceAndLeavesWithItsLastOwner) {
    unsigned bytes = 0;
    KvRCManager::cacheResource(m_a, "zone.png", "zone.plist", &bytes);
    EXPECT_EQ(bytes, 64u * 32u * 4u);
    // Cleared so that the 8192 from the first load cannot be taken for the second one's.
    bytes = 0;
    KvRCManager::cacheResource(m_b, "zone.png", "zone.plist", &bytes);
    EXPECT_EQ(bytes, 0u) << "already loaded";
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), 2);
    EXPECT_EQ(eng::TextureCache::instance()->count(), 1u);

    // This removes the first owner's manager and leaves one user of the sheet, so the frames and
    // the texture must stay.
    KvRCManager::releaseResources(m_a, false);
    EXPECT_EQ(KvRCManager::getManager(m_a), nullptr);
    EXPECT_TRUE(eng::SpriteFrameCache::instance()->hasSpriteFrame("f_0.png"));
    EXPECT_TRUE(textureCached("zone.png"));

    KvRCManager::releaseResources(m_b, false);
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), -1);
    EXPECT_FALSE(eng::SpriteFrameCache::instance()->hasSpriteFrame("f_0.png"));
    EXPECT_FALSE(textureCached("zone.png"));
}

TEST_F(KvRCManagerTest, OneOwnerCachingTwiceReleasesBothAtOnce) {
    KvRCManager::cacheResource(m_a, "zone.png", "zone.plist", nullptr);
    KvRCManager::cacheResource(m_a, "zone.png", "zone.plist", nullptr);
    ASSERT_NE(KvRCManager::getManager(m_a), nullptr);
    // Repeated names are not merged: two list entries match a count of 2, so one release lowers it
    // twice and the sheet goes.
    EXPECT_EQ(KvRCManager::getManager(m_a)->getPlists().size(), 2u);
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), 2);
    KvRCManager::releaseResources(m_a, false);
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), -1);
    EXPECT_FALSE(textureCached("zone.png"));
}

TEST_F(KvRCManagerTest, AnimationSettingsComeFromThePlist) {
    KvRCManager::AnimationSettings fx = KvRCManager::cacheResource(m_a, "fx.png", "fx.plist", nullptr);
    EXPECT_FLOAT_EQ(fx.delay, 0.1f);
    EXPECT_EQ(fx.reverse, 1);
    EXPECT_EQ(fx.frameCount, 5);
    EXPECT_EQ(fx.keyFrameCount, 0);
    EXPECT_EQ(fx.keyFrames[0], 0xFF);
    // The stored settings come back for a sheet already cached.
    EXPECT_FLOAT_EQ(KvRCManager::cacheResource(m_b, "fx.png", "fx.plist", nullptr).delay, 0.1f);

    // This plist gives no delay, so the default of 1/12 applies. The EXPECT_EQ below pins the
    // exact float, where EXPECT_FLOAT_EQ would accept a few units in the last place.
    KvRCManager::AnimationSettings zone = KvRCManager::cacheResource(m_a, "zone.png", "zone.plist", nullptr);
    EXPECT_FLOAT_EQ(zone.delay, 1.0f / 12);
    EXPECT_EQ(zone.delay, 0.083333336f);
    EXPECT_EQ(zone.reverse, 0);
    EXPECT_EQ(zone.frameCount, 3);
}

TEST_F(KvRCManagerTest, AnImageIsAFrameUnderItsBareName) {
    unsigned bytes = 0;
    KvRCManager::cacheResource(m_a, "ui/icon.png", nullptr, &bytes);
    EXPECT_EQ(bytes, 10u * 20u * 4u);
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName("icon.png");
    ASSERT_NE(frame, nullptr);
    // An empty plist name means a single image, just as null does. The count is kept under
    // ui/icon.png while the frame is called icon.png.
    KvRCManager::cacheResource(m_b, "ui/icon.png", "", nullptr);
    EXPECT_EQ(KvRCManager::imageCount("ui/icon.png"), 2);
    KvRCManager::releaseResources(m_a, false);
    EXPECT_TRUE(eng::SpriteFrameCache::instance()->hasSpriteFrame("icon.png"));
    KvRCManager::releaseResources(m_b, false);
    EXPECT_FALSE(eng::SpriteFrameCache::instance()->hasSpriteFrame("icon.png"));
    EXPECT_FALSE(textureCached("ui/icon.png"));
}

TEST_F(KvRCManagerTest, KeepLeavesLastReferencesUntilTheUnusedAreDeleted) {
    KvRCManager::cacheResource(m_a, "zone.png", "zone.plist", nullptr);
    KvRCManager::cacheResource(m_a, "ui/icon.png", nullptr, nullptr);
    // With true the counts fall to 0 but the entries and textures stay, until deleteUnuseCaches
    // removes them and the counts read -1.
    KvRCManager::releaseResources(m_a, true);
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), 0);
    EXPECT_EQ(KvRCManager::imageCount("ui/icon.png"), 0);
    EXPECT_TRUE(textureCached("zone.png"));
    KvRCManager::deleteUnuseCaches();
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), -1);
    EXPECT_EQ(KvRCManager::imageCount("ui/icon.png"), -1);
    EXPECT_FALSE(textureCached("zone.png"));
    EXPECT_FALSE(eng::SpriteFrameCache::instance()->hasSpriteFrame("icon.png"));
}

TEST_F(KvRCManagerTest, AMissingPictureIsListedButEntersNothing) {
    // A value that no load here would produce shows that a failed load leaves it untouched.
    unsigned bytes = 7;
    KvRCManager::AnimationSettings none =
        KvRCManager::cacheResource(m_a, "missing.png", "missing.plist", &bytes);
    KvRCManager::cacheResource(m_a, "missing.png", nullptr, &bytes);
    EXPECT_EQ(bytes, 7u);
    EXPECT_EQ(none.frameCount, 1);
    EXPECT_EQ(KvRCManager::sheetCount("missing.plist"), -1);
    EXPECT_EQ(KvRCManager::imageCount("missing.png"), -1);
    ASSERT_NE(KvRCManager::getManager(m_a), nullptr);
    // The failed names stand in the owner's lists all the same, so the release below must cope
    // with names that have no cache entry.
    EXPECT_EQ(KvRCManager::getManager(m_a)->getPlists().size(), 1u);
    EXPECT_EQ(KvRCManager::getManager(m_a)->getImages().size(), 1u);
    KvRCManager::releaseResources(m_a, false);
    EXPECT_EQ(KvRCManager::getManager(m_a), nullptr);
}

TEST_F(KvRCManagerTest, TheBaseSheetAndAJsonList) {
    // These bytes are no image, yet the base owner is expected to get a manager and to lose it on
    // release.
    write("iphone/common.pvr.ccz", "not a picture");
    KvRCManager::loadBaseUIResource();
    ASSERT_NE(KvRCManager::getManager(KvRCManager::baseOwner()), nullptr);
    KvRCManager::releaseBaseUIResource();
    EXPECT_EQ(KvRCManager::getManager(KvRCManager::baseOwner()), nullptr);

    // icon.png lies under ui and not at the top of the search folder, so the first entry fails and
    // the second must still load.
    eng::Dictionary* dict = Korvane::KvJsonParser::readJsonObject(
        R"({"res":[{"image":"icon.png"},{"image":"zone.png","plist":"zone.plist"}]})");
    KvRCManager::loadResourceByJsonString(m_a, "", dict);
    EXPECT_EQ(KvRCManager::sheetCount("zone.plist"), 1);
    dict = Korvane::KvJsonParser::readJsonObject(R"({"res":[{"image":"icon.png"}]})");
    // The folder goes in front of the name, giving ui/icon.png. The count of 1 is this owner's
    // alone, as the other one's attempt found nothing.
    KvRCManager::loadResourceByJsonString(m_b, "ui", dict);
    EXPECT_EQ(KvRCManager::imageCount("ui/icon.png"), 1);
}
