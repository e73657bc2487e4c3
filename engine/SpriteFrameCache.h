// The shared sprite-frame cache: frames by name, filled from XML plist sprite sheets (found
// through the file search) or one at a time from code. A sheet is read whole before anything is
// added, so a malformed sheet or a missing texture leaves the cache as it was. Removing a sheet
// removes the frames it added. The cache retains its frames. Main thread only.
#pragma once

#include "engine/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Animation;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* instance();
    static void destroyInstance();

    // The texture is the one the sheet names in its metadata, else the plist's name with ".png".
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) when no frame has that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return _frames.count(name) != 0; }
    // The frame of that exact name (aliases aside) or null, without a log line: for probing series.
    SpriteFrame* findSpriteFrame(const std::string& name) const {
        auto it = _frames.find(name);
        return it == _frames.end() ? nullptr : it->second;
    }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    bool isPlistLoaded(const std::string& plist) const;
    // The frames prefix + "0" + suffix, prefix + "1" + suffix, ... up to the first one missing, at
    // most max of them. A battle asks for the same series for every figure and every hit, so the
    // answers are kept until a frame is added or removed.
    std::vector<SpriteFrame*> numberedFrames(const std::string& prefix, const std::string& suffix, int max);
    // How many frames numberedFrames would give, without copying them.
    std::size_t numberedCount(const std::string& prefix, const std::string& suffix, int max);
    // An animation of numberedFrames(prefix, suffix, max), one delay unit a frame of delay seconds,
    // kept with the series and shared by everyone who asks (every buff on every figure of a battle):
    // an animate may run it, nobody may change it. Never null; empty when no frame is found.
    Animation* numberedAnimation(const std::string& prefix, const std::string& suffix, int max, float delay);
    std::size_t count() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void removeName(const std::string& name);
    void framesChanged();

    struct SharedAnimation {
        int max = 0;
        float delay = 0;
        Animation* animation = nullptr; // retained
    };
    struct Series {
        std::vector<SpriteFrame*> frames;
        bool complete = false; // ended at a missing frame, not at the most asked for
        std::vector<SharedAnimation> animations;
    };
    // The series filled up to max frames (or to its end).
    Series& numberedSeries(const std::string& prefix, const std::string& suffix, int max);

    std::map<std::string, SpriteFrame*> _frames;
    std::map<std::string, std::string> _aliases;             // alias -> frame name
    std::map<std::string, std::vector<std::string>> _sheets; // full plist path -> names it added
    std::unordered_map<std::string, Series> _series;         // prefix '\0' suffix -> frames
};

} // namespace eng
