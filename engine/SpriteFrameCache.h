// The shared sprite-frame cache: frames by name, filled from XML plist sprite sheets (found
// through the file search) or one at a time from code. A sheet is read whole before anything is
// added, so a malformed sheet or a missing texture leaves the cache as it was. Removing a sheet
// removes the frames it added. The cache retains its frames. Main thread only.
#pragma once

#include "engine/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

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
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    bool isPlistLoaded(const std::string& plist) const;
    std::size_t count() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void removeName(const std::string& name);

    std::map<std::string, SpriteFrame*> _frames;
    std::map<std::string, std::string> _aliases;             // alias -> frame name
    std::map<std::string, std::vector<std::string>> _sheets; // full plist path -> names it added
};

} // namespace eng
