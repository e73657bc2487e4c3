/*
 * Maps full paths and caller-chosen keys to textures and owns one reference for each entry, taken
 * when it is added and given up when it goes. Lookups by name go through find, so a short file
 * name and its full path reach the same entry. Returned pointers are borrowed: a caller that needs
 * a texture for longer than its entry lasts must retain it.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {
TextureCache* s_textureCache = nullptr;
} // namespace

TextureCache* TextureCache::instance() {
    if (!s_textureCache) s_textureCache = new TextureCache();
    return s_textureCache;
}

void TextureCache::destroyInstance() {
    delete s_textureCache;
    s_textureCache = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::map<std::string, Texture2D*>::const_iterator TextureCache::find(const std::string& key) const {
    auto it = _textures.find(key);
    // An exact key wins over the file search, and an empty key never reaches it.
    if (it != _textures.end() || key.empty()) return it;
    std::string full = FileUtils::instance()->fullPathForFilename(key);
    return full.empty() ? _textures.end() : _textures.find(full);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    auto it = find(path);
    if (it != _textures.end()) return it->second;
    std::string full = FileUtils::instance()->fullPathForFilename(path);
    if (full.empty()) {
        logError("TextureCache", "texture cache: %s not found", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImageFile(full);
    // A failed load leaves no entry, so the next call tries the file again.
    if (!texture) return nullptr;
    texture->retain();
    _textures[full] = texture;
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    // Retained before the old one is released: if the key already holds this same texture and the
    // cache is its only owner, releasing first would destroy it.
    texture->retain();
    auto it = _textures.find(key);
    if (it != _textures.end()) {
        it->second->release();
        it->second = texture;
    } else {
        _textures[key] = texture;
    }
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = find(key);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // The loop goes on after a match, because one texture may sit under several keys, each with
    // its own reference.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = find(key);
    if (it == _textures.end()) return;
    Texture2D* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    // The map is emptied before the first release, so it holds no entry for a texture that is
    // being destroyed.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& t : textures)
        t.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference. A texture kept under two keys counts at least
        // 2 and therefore stays.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

std::uint64_t TextureCache::getCachedTextureBytes() const {
    std::uint64_t total = 0;
    for (const auto& t : _textures)
        total += t.second->getBytes();
    return total;
}

} // namespace eng
