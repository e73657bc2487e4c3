/*
 * Counts references to sheets and single images in tables shared by all owners, and notes for each
 * owner the names it cached. Caching loads a name on its first use, raises its count after that,
 * and adds the name to the owner's list. Releasing an owner walks that list and gives back one
 * reference per entry. When the last one goes, the frames and texture are dropped at once or, with
 * keep, the entry stays at count 0 until it is cached again or the unused ones are cleared.
 */
#include "frame/KvRCManager.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"

#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistValue.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace Korvane {

namespace {

struct SheetEntry {
    // 0 ".png", 1 ".pvr.ccz", 2 ".jpg".
    std::uint8_t kind = 0;
    // References held; 0 marks a sheet that is still loaded but has no holder.
    std::uint16_t count = 0;
    // Read from the plist on the first load and kept, so that later callers get them without
    // parsing the file again.
    KvRCManager::AnimationSettings settings;
};

// The key is only compared, never dereferenced. An owner has to release before it dies, or a new
// object at the same address would take over its list.
std::map<void*, std::unique_ptr<KvRCManager>>& owners() {
    static std::map<void*, std::unique_ptr<KvRCManager>> table;
    return table;
}

std::map<std::string, SheetEntry>& sheets() {
    static std::map<std::string, SheetEntry> table;
    return table;
}

std::map<std::string, std::uint16_t>& images() {
    static std::map<std::string, std::uint16_t> table;
    return table;
}

bool endsWith(const std::string& text, const char* tail) {
    std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::uint8_t kindOf(const std::string& image) {
    if (endsWith(image, ".pvr.ccz")) return 1;
    if (endsWith(image, ".jpg")) return 2;
    return 0;
}

const char* extensionOf(std::uint8_t kind) {
    switch (kind) {
    case 1:
        return ".pvr.ccz";
    case 2:
        return ".jpg";
    default:
        return ".png";
    }
}

std::string baseName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The sheet's texture is keyed by the plist's name with the recorded kind's extension.
std::string sheetTextureKey(const std::string& plist, std::uint8_t kind) {
    // Takes off the 6 characters of ".plist": "common.plist" with kind 1 becomes "common" and then
    // "common.pvr.ccz". The texture is found again only if the sheet's image was cached under the
    // same folder and stem as its plist.
    std::string stem = plist.size() >= 6 ? plist.substr(0, plist.size() - 6) : std::string();
    return stem + extensionOf(kind);
}

// Overwrites only the settings whose key is present; a missing file or key leaves the defaults of
// one frame, 1/12 second and no reversal.
void readAnimationKeys(const std::string& plist, KvRCManager::AnimationSettings& settings) {
    std::string path = eng::FileUtils::instance()->fullPathForFilename(plist);
    if (path.empty()) return;
    std::optional<eng::PlistValue> root = eng::PlistValue::parseFile(path);
    if (!root || !root->isDictionary()) return;
    if (const eng::PlistValue* frames = root->find("frames"))
        settings.frameCount = static_cast<std::uint16_t>(frames->members().size());
    if (const eng::PlistValue* delay = root->find("delay"))
        settings.delay = static_cast<float>(std::strtod(delay->text().c_str(), nullptr));
    if (const eng::PlistValue* reverse = root->find("reverse"))
        settings.reverse = (!reverse->text().empty() && reverse->text()[0] == '1') ? 1 : 0;
}

void reportBytes(eng::Texture2D* texture, unsigned* outBytes) {
    if (outBytes) *outBytes = texture->getBytes();
}

void dropSheet(const std::string& plist, std::uint8_t kind) {
    eng::SpriteFrameCache::instance()->removeSpriteFramesFromFile(plist);
    eng::TextureCache::instance()->removeTextureForKey(sheetTextureKey(plist, kind));
}

void dropImage(const std::string& image) {
    eng::SpriteFrameCache::instance()->removeSpriteFrameByName(baseName(image));
    eng::TextureCache::instance()->removeTextureForKey(image);
}

} // namespace

// The image is required even with a plist, since it names the sheet's texture. Empty or refused
// names return default settings before any owner record is made. outBytes is written only when
// this call loads the texture; on a hit it keeps its value, so the caller sets it beforehand.
KvRCManager::AnimationSettings KvRCManager::cacheResource(void* owner, const char* image, const char* plist,
                                                          unsigned* outBytes) {
    AnimationSettings settings;
    if (!image || !*image) return settings;
    // Names may come from tables and replies: none may reach outside the resource folders.
    if (!KvRCHelper::isSafeResourceName(image) || (plist && *plist && !KvRCHelper::isSafeResourceName(plist)))
        return settings;
    std::unique_ptr<KvRCManager>& slot = owners()[owner];
    if (!slot) slot.reset(new KvRCManager());
    KvRCManager* manager = slot.get();

    if (!plist || !*plist) {
        auto found = images().find(image);
        if (found == images().end()) {
            eng::Texture2D* texture = eng::TextureCache::instance()->addImage(image);
            if (texture) {
                reportBytes(texture, outBytes);
                // A frame over the whole texture lets a single image be fetched by frame name, as
                // the parts of a sheet are.
                eng::SpriteFrame* frame =
                    eng::SpriteFrame::create(texture, eng::Rect(0, 0, texture->getContentSize().width,
                                                                texture->getContentSize().height));
                // The frame goes by its bare file name, "ui/icon.png" as "icon.png", while the
                // texture and the count go by the full name; dropImage relies on the same split.
                eng::SpriteFrameCache::instance()->addSpriteFrame(frame, baseName(image));
                images()[image] = 1;
            } else {
                eng::logWarning("KvRCManager", "resource cache: image %s did not load", image);
            }
        } else {
            // This also revives an image kept at count 0: it goes to 1 without a new load.
            ++found->second;
        }
        // One entry per call: an owner that caches a loaded image twice holds two references, and
        // its release gives back both.
        manager->m_images.push_back(image);
        return settings;
    }

    // The plist name alone is the key, so on a hit the image argument is not used.
    auto found = sheets().find(plist);
    if (found == sheets().end()) {
        eng::Texture2D* texture = eng::TextureCache::instance()->addImage(image);
        if (texture) {
            reportBytes(texture, outBytes);
            if (!eng::SpriteFrameCache::instance()->addSpriteFramesWithFile(plist, texture))
                eng::logWarning("KvRCManager", "resource cache: sheet %s gave no frames", plist);
            readAnimationKeys(plist, settings);
            SheetEntry entry;
            entry.kind = kindOf(image);
            entry.count = 1;
            entry.settings = settings;
            sheets()[plist] = entry;
        } else {
            eng::logWarning("KvRCManager", "resource cache: texture %s of sheet %s did not load", image,
                            plist);
        }
    } else {
        ++found->second.count;
        settings = found->second.settings;
    }
    manager->m_plists.push_back(plist);
    return settings;
}

void KvRCManager::releaseResources(void* owner, bool keep) {
    auto found = owners().find(owner);
    if (found == owners().end()) return;
    // The record is taken out of the table before the names are walked, so a second release for
    // the same owner finds nothing and returns.
    std::unique_ptr<KvRCManager> manager = std::move(found->second);
    owners().erase(found);
    manager->m_keep = keep;
    for (const std::string& plist : manager->m_plists)
        removeCacheByImagePlist(nullptr, plist.c_str(), keep);
    for (const std::string& image : manager->m_images)
        removeCacheByImagePlist(image.c_str(), nullptr, keep);
}

// Gives back one reference; a plist takes precedence over an image. A count of 2 goes to 1, and a
// count of 1 is dropped, or goes to 0 with keep. The owners' lists are not touched, so a name
// given back here directly is given back again when its owner releases.
void KvRCManager::removeCacheByImagePlist(const char* image, const char* plist, bool keep) {
    if (plist && *plist) {
        auto found = sheets().find(plist);
        if (found == sheets().end()) return;
        SheetEntry& entry = found->second;
        if (entry.count > 1) {
            --entry.count;
        } else if (!keep) {
            // Dropped before the erase, because the name passed on lives in the entry.
            dropSheet(found->first, entry.kind);
            sheets().erase(found);
        } else {
            entry.count = 0;
        }
        return;
    }
    if (!image || !*image) return;
    auto found = images().find(image);
    if (found == images().end()) return;
    if (found->second > 1) {
        --found->second;
    } else if (!keep) {
        // Copied because the erase destroys the key, and dropImage still needs the name.
        std::string name = found->first;
        images().erase(found);
        dropImage(name);
    } else {
        found->second = 0;
    }
}

KvRCManager* KvRCManager::getManager(void* owner) {
    auto found = owners().find(owner);
    return found == owners().end() ? nullptr : found->second.get();
}

// All bits set, a value that differs from null and from any real object's address; it serves only
// as a key.
void* KvRCManager::baseOwner() {
    return reinterpret_cast<void*>(~static_cast<std::uintptr_t>(0));
}

void KvRCManager::loadBaseUIResource() {
    cacheResource(baseOwner(), "common.pvr.ccz", "common.plist", nullptr);
}

void KvRCManager::releaseBaseUIResource() {
    releaseResources(baseOwner(), false);
}

void KvRCManager::deleteUnuseCaches() {
    for (auto it = sheets().begin(); it != sheets().end();) {
        if (it->second.count == 0) {
            dropSheet(it->first, it->second.kind);
            // erase gives the next entry, so the iterator is advanced by hand only for entries
            // that stay.
            it = sheets().erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = images().begin(); it != images().end();) {
        if (it->second == 0) {
            std::string name = it->first;
            it = images().erase(it);
            dropImage(name);
        } else {
            ++it;
        }
    }
}

// With dir "ui", an entry with image "a.png" and plist "a.plist" caches "ui/a.png" and
// "ui/a.plist" for the owner. Entries without an image string are skipped, and those without a
// plist are cached as single images. The array's items must be dictionaries, as the cast does not
// check them.
void KvRCManager::loadResourceByJsonString(void* owner, const char* dir, eng::Dictionary* dict) {
    if (!dict) return;
    auto* res = dynamic_cast<KvString*>(dict->objectForKey("res"));
    if (!res) return;
    KvString text(res->m_text);
    std::string prefix = (dir && *dir) ? std::string(dir) + "/" : std::string();
    for (eng::Ref* item : *KvJsonParser::readJsonObjectArray(&text)) {
        auto* entry = static_cast<eng::Dictionary*>(item);
        auto* image = dynamic_cast<KvString*>(entry->objectForKey("image"));
        if (!image) continue;
        auto* plist = dynamic_cast<KvString*>(entry->objectForKey("plist"));
        std::string imageName = prefix + image->m_text;
        std::string plistName = plist ? prefix + plist->m_text : std::string();
        cacheResource(owner, imageName.c_str(), plist ? plistName.c_str() : nullptr, nullptr);
    }
}

int KvRCManager::sheetCount(const std::string& plist) {
    auto found = sheets().find(plist);
    return found == sheets().end() ? -1 : found->second.count;
}

int KvRCManager::imageCount(const std::string& image) {
    auto found = images().find(image);
    return found == images().end() ? -1 : found->second;
}

} // namespace Korvane
