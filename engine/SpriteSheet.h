// Reads the frame list of an XML sprite sheet (already parsed into a plist value) without touching
// any cache: the four sheet formats 0 to 3 ("x"/"y"/"width"... ; "frame"/"offset"/"rotated"/
// "sourceSize"; "textureRect"/"spriteOffset"/"textureRotated"/"spriteSourceSize"/"aliases").
// Values stay in pixels. A sheet with any malformed frame gives no value at all.
#pragma once

#include "engine/Geometry.h"
#include "engine/PlistValue.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

struct SpriteSheetFrame {
    std::string name;
    Rect rect; // in the texture, pixels
    bool rotated = false;
    Point offset;      // of the trimmed rect's centre from the original's centre, pixels
    Size originalSize; // before trimming, pixels
    std::vector<std::string> aliases;
};

struct SpriteSheetContent {
    std::vector<SpriteSheetFrame> frames;
    std::string textureFileName; // from "metadata", empty when the sheet names none
};

class SpriteSheet {
public:
    static std::optional<SpriteSheetContent> read(const PlistValue& root);

    // "{x,y}" and "{w,h}" and "{{x,y},{w,h}}", as the sheets write them.
    static std::optional<Point> pointFromString(const std::string& text);
    static std::optional<Size> sizeFromString(const std::string& text);
    static std::optional<Rect> rectFromString(const std::string& text);
};

} // namespace eng
