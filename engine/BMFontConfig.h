// The measurements of a bitmap font read from its text ".fnt" file: line height, base, the page
// picture, each character's rect, offsets and advance, and kerning pairs when present. A file
// without a "common" line height, a char line without "id" or "xadvance", or no chars at all gives
// no value.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace eng {

struct BMFontChar {
    Rect rect; // in the page picture, pixels
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

class BMFontConfig {
public:
    static std::optional<BMFontConfig> parse(const std::string& text);
    static std::optional<BMFontConfig> parseFile(const std::string& path);

    int lineHeight() const { return _lineHeight; }
    int base() const { return _base; }
    // The picture of page 0, relative to the .fnt file's folder.
    const std::string& pageFile() const { return _pageFile; }
    const std::map<uint32_t, BMFontChar>& chars() const { return _chars; }
    const BMFontChar* charFor(uint32_t code) const;
    // 0 when the pair has no kerning.
    int kerning(uint32_t first, uint32_t second) const;

private:
    int _lineHeight = 0;
    int _base = 0;
    std::string _pageFile;
    std::map<uint32_t, BMFontChar> _chars;
    std::map<std::pair<uint32_t, uint32_t>, int> _kernings;
};

} // namespace eng
