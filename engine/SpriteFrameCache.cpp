/*
 * Holds sprite frames by name and answers lookups for single frames and for numbered series.
 * Loading from a plist runs through three overloads: the first finds the texture's path, the
 * second loads the texture, the third reads the sheet and stores its frames, aliases and names.
 * Series and their shared animations are built on demand from the stored frames and hold plain
 * pointers to them. For that reason every path that adds or removes a frame first calls
 * framesChanged, which throws all series away.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Animation.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistValue.h"
#include "engine/SpriteSheet.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace eng {

namespace {

SpriteFrameCache* s_frameCache = nullptr;

std::string folderOf(const std::string& path) {
    // Keeps the trailing slash, so a file name can be appended directly: "ui/hero.plist" gives
    // "ui/", and a path without a slash gives an empty string.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string withExtension(const std::string& path, const std::string& ext) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/hero" becomes
    // "v1.2/hero.png", while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
    return path.substr(0, dot) + ext;
}

// Gives no value when the file is not found, is not a plist or is refused by SpriteSheet::read;
// fullPath is filled in as soon as the file is found. Callers use it as the key in _sheets.
std::optional<SpriteSheetContent> readSheet(const std::string& plist, std::string& fullPath) {
    fullPath = FileUtils::instance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        logError("SpriteFrameCache", "sprite frames: %s not found", plist.c_str());
        return std::nullopt;
    }
    std::string text = FileUtils::instance()->getStringFromFile(fullPath);
    auto root = PlistValue::parse(text.data(), text.size());
    if (!root) {
        logWarning("SpriteFrameCache", "sprite frames: %s is not a readable plist", plist.c_str());
        return std::nullopt;
    }
    return SpriteSheet::read(*root);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::instance() {
    if (!s_frameCache) s_frameCache = new SpriteFrameCache();
    return s_frameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete s_frameCache;
    // Cleared so that the next instance() call makes a new, empty cache instead of returning a
    // deleted one.
    s_frameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
    framesChanged();
}

// Must run before a frame leaves _frames, because a series does not retain its frames and would be
// left with dangling pointers. It also matters when a frame is added, since a series marked
// complete may now go on. The release balances the retain in numberedAnimation, so whoever keeps a
// shared animation beyond this point needs a retain of their own.
void SpriteFrameCache::framesChanged() {
    for (auto& entry : _series) {
        for (SharedAnimation& shared : entry.second.animations)
            shared.animation->release();
    }
    _series.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full;
    auto sheet = readSheet(plist, full);
    if (!sheet) return false;
    // The sheet is read here only for its texture name, which is relative to the plist's folder:
    // "ui/hero.plist" naming "a.png" asks for "ui/a.png". The last overload reads the sheet again
    // to take its frames.
    std::string texturePath = sheet->textureFileName.empty() ? withExtension(plist, ".png")
                                                             : folderOf(plist) + sheet->textureFileName;
    return addSpriteFramesWithFile(plist, texturePath);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    std::string full = FileUtils::instance()->fullPathForFilename(plist);
    // Checked before the texture is asked for, so a missing plist does not load a picture for
    // nothing.
    if (full.empty()) {
        logError("SpriteFrameCache", "sprite frames: %s not found", plist.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::instance()->addImage(textureFile);
    if (!texture) {
        logWarning("SpriteFrameCache", "sprite frames: texture %s of %s cannot be loaded",
                   textureFile.c_str(), plist.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) return false;
    std::string full;
    auto sheet = readSheet(plist, full);
    if (!sheet) return false;
    // Nothing has been stored up to this point, so each failure above leaves the cache unchanged.
    // The reference stays valid through the loop because addSpriteFrame does not touch _sheets.
    // Loading a sheet twice lists its names twice, which removal tolerates since removeName
    // ignores a name that is gone.
    std::vector<std::string>& names = _sheets[full];
    for (const SpriteSheetFrame& f : sheet->frames) {
        SpriteFrame* frame =
            SpriteFrame::createWithPixels(texture, f.rect, f.rotated, f.offset, f.originalSize);
        addSpriteFrame(frame, f.name);
        names.push_back(f.name);
        for (const std::string& alias : f.aliases)
            _aliases[alias] = f.name;
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    framesChanged();
    // Retained before the old frame is released: if the same frame is stored again under its name,
    // releasing first could destroy it.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        // Aliases are tried only when no frame has the name itself, and one level deep: the
        // alias's target is looked up among the frames, not among the aliases. A target that has
        // been removed ends in the warning below.
        auto alias = _aliases.find(name);
        if (alias != _aliases.end()) it = _frames.find(alias->second);
    }
    if (it == _frames.end()) {
        logWarning("SpriteFrameCache", "sprite frames: no frame named %s", name.c_str());
        return nullptr;
    }
    return it->second;
}

SpriteFrameCache::Series& SpriteFrameCache::numberedSeries(const std::string& prefix,
                                                           const std::string& suffix, int max) {
    std::string key = prefix;
    // The zero character keeps prefix and suffix apart; without it "a" + "bc" and "ab" + "c" would
    // share one series.
    key.append(1, '\0').append(suffix);
    Series& series = _series[key];
    std::string name;
    // The frames found so far give the next number to try, so a series grows without repeating
    // lookups. With frames 0 to 4 stored, a call with max 3 collects 0, 1 and 2; a later one with
    // max 10 starts at 3, adds 3 and 4, misses 5 and marks the series complete. From then on no
    // call searches again until framesChanged.
    for (int i = static_cast<int>(series.frames.size()); !series.complete && i < max; ++i) {
        name.assign(prefix).append(std::to_string(i)).append(suffix);
        auto it = _frames.find(name);
        if (it == _frames.end()) {
            series.complete = true;
            break;
        }
        series.frames.push_back(it->second);
    }
    return series;
}

std::vector<SpriteFrame*> SpriteFrameCache::numberedFrames(const std::string& prefix,
                                                           const std::string& suffix, int max) {
    if (max <= 0) return {};
    const Series& series = numberedSeries(prefix, suffix, max);
    // The series may be longer than asked for because an earlier call had a larger max: 5 known
    // frames and max 3 give 3.
    const std::size_t count = std::min(series.frames.size(), static_cast<std::size_t>(max));
    return std::vector<SpriteFrame*>(series.frames.begin(),
                                     series.frames.begin() + static_cast<std::ptrdiff_t>(count));
}

std::size_t SpriteFrameCache::numberedCount(const std::string& prefix, const std::string& suffix, int max) {
    if (max <= 0) return 0;
    return std::min(numberedSeries(prefix, suffix, max).frames.size(), static_cast<std::size_t>(max));
}

Animation* SpriteFrameCache::numberedAnimation(const std::string& prefix, const std::string& suffix, int max,
                                               float delay) {
    // Nothing is cached for this case; each call makes a new empty animation.
    if (max <= 0) return Animation::createWithSpriteFrames({}, delay);
    Series& series = numberedSeries(prefix, suffix, max);
    for (const SharedAnimation& shared : series.animations) {
        // Both values must match exactly. Calls with max 10 and max 20 get separate animations
        // even if the series ends at 5 frames.
        if (shared.max == max && shared.delay == delay) return shared.animation;
    }
    const std::size_t count = std::min(series.frames.size(), static_cast<std::size_t>(max));
    Animation* animation = Animation::createWithSpriteFrames(
        std::vector<SpriteFrame*>(series.frames.begin(),
                                  series.frames.begin() + static_cast<std::ptrdiff_t>(count)),
        delay);
    // The cache's own hold on the animation, given back in framesChanged.
    animation->retain();
    series.animations.push_back({max, delay, animation});
    return animation;
}

void SpriteFrameCache::removeName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    framesChanged();
    SpriteFrame* frame = it->second;
    _frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto alias = _aliases.find(name);
    if (alias != _aliases.end()) {
        // Copied because erasing the alias destroys the string it refers to.
        std::string target = alias->second;
        _aliases.erase(alias);
        removeName(target);
        return;
    }
    removeName(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _sheets.find(plist);
    // The sheets are keyed by full path, so the name is tried as given first and then resolved
    // through the file search.
    if (it == _sheets.end()) it = _sheets.find(FileUtils::instance()->fullPathForFilename(plist));
    if (it == _sheets.end()) return;
    for (const std::string& name : it->second)
        removeName(name);
    _sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    framesChanged();
    for (auto it = _frames.begin(); it != _frames.end();) {
        if (it->second->getTexture() == texture) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    framesChanged();
    // The map is emptied before the first release, so anything that runs during a release finds no
    // entry pointing to a destroyed frame.
    auto frames = std::move(_frames);
    _frames.clear();
    for (auto& f : frames)
        f.second->release();
    _aliases.clear();
    _sheets.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Dropping the shared animations first means that their hold on a frame no longer counts as a
    // use of it.
    framesChanged();
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own retain, so nobody else holds the frame.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

bool SpriteFrameCache::isPlistLoaded(const std::string& plist) const {
    if (_sheets.count(plist)) return true;
    return _sheets.count(FileUtils::instance()->fullPathForFilename(plist)) != 0;
}

} // namespace eng
