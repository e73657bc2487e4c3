// The shared texture cache. A picture is loaded once, found through the file search, and kept under
// its full path; textures made in code are added under a key of the caller's choice. A lookup or
// removal by a name that is not itself a key is resolved through the file search first. The cache
// retains what it holds. Main thread only.
#pragma once

#include "engine/Texture2D.h"

#include <cstdint>
#include <map>
#include <string>

namespace eng {

class TextureCache {
public:
    static TextureCache* instance();
    // Releases every texture and the cache itself (between tests).
    static void destroyInstance();

    // The cached texture, or a new one read from the file; null when it cannot be read.
    Texture2D* addImage(const std::string& path);
    // Keeps the texture under the key, replacing what the key held.
    void addTexture(Texture2D* texture, const std::string& key);
    // Null when nothing is held under the key.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();

    std::size_t count() const { return _textures.size(); }
    // Bytes of all cached textures at 4 bytes a pixel.
    std::uint64_t getCachedTextureBytes() const;

private:
    TextureCache() = default;
    ~TextureCache();
    std::map<std::string, Texture2D*>::const_iterator find(const std::string& key) const;

    std::map<std::string, Texture2D*> _textures;
};

} // namespace eng
