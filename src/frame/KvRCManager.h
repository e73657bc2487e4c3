// The per-owner cache of sprite sheets and single images. A scene, panel or widget caches what it
// shows under its own pointer and releases all of it with one call when it is destroyed; a sheet or
// image leaves the engine's texture and sprite-frame caches when its last reference goes. A sheet's
// plist may also carry frame-animation settings, which caching returns. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvRCManager {
public:
    struct AnimationSettings {
        std::uint8_t reverse = 0;
        std::uint8_t keyFrames[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        std::uint16_t frameCount = 1;
        float delay = 1.0f / 12;
        std::uint8_t keyFrameCount = 0;
    };

    // Caches image alone (plist null or empty) or the sheet plist with image as its texture, for the
    // owner. outBytes, when given, gets the texture's bytes when it is loaded here.
    static AnimationSettings cacheResource(void* owner, const char* image, const char* plist,
                                           unsigned* outBytes);
    // Lets go of everything the owner cached. keep leaves last references cached at count 0.
    static void releaseResources(void* owner, bool keep);
    static void removeCacheByImagePlist(const char* image, const char* plist, bool keep);
    static KvRCManager* getManager(void* owner);

    // The base sheet, cached for an owner no panel's release ever names.
    static void loadBaseUIResource();
    static void releaseBaseUIResource();
    static void* baseOwner();
    // Drops what was kept at count 0.
    static void deleteUnuseCaches();
    // The dictionary's "res": a JSON array of {"image", optional "plist"}, names under dir.
    static void loadResourceByJsonString(void* owner, const char* dir, eng::Dictionary* dict);

    // References held in the tables; -1 when the name is not there.
    static int sheetCount(const std::string& plist);
    static int imageCount(const std::string& image);

    const std::vector<std::string>& getPlists() const { return m_plists; }
    const std::vector<std::string>& getImages() const { return m_images; }
    bool getKeep() const { return m_keep; }

private:
    KvRCManager() = default;

    std::vector<std::string> m_plists;
    std::vector<std::string> m_images;
    bool m_keep = false;
};

} // namespace Korvane
