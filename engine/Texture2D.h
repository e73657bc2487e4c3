// A texture stand-in: a unique id (its GL name), the size in pixels read from the picture's header
// or given in code, whether its pixels are premultiplied, and its filter parameters. No pixels are
// kept. The content size in points follows the director's content scale at the time of the call.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/ImageHeader.h"
#include "engine/Ref.h"

#include <string>

namespace eng {

class Texture2D : public Ref {
public:
    // Autoreleased; null when the file is missing or not a readable png, jpg or pvr.ccz.
    static Texture2D* createWithImageFile(const std::string& fullPath);
    // A texture made in code (render targets, tests), autoreleased; null for a non-positive size.
    static Texture2D* createWithSize(int pixelsWide, int pixelsHigh, bool premultipliedAlpha = true);

    Texture2D();
    bool initWithImageFile(const std::string& fullPath);
    bool initWithSize(int pixelsWide, int pixelsHigh, bool premultipliedAlpha);

    unsigned getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const { return Size(float(_pixelsWide), float(_pixelsHigh)); }
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }
    // 4 bytes a pixel, as the loader uploads every format.
    unsigned getBytes() const { return unsigned(_pixelsWide) * unsigned(_pixelsHigh) * 4u; }
    // The file it was read from; empty for one made in code.
    const std::string& getPath() const { return _path; }

    // Nearest filtering (crisp pixels) or linear filtering (the default).
    void setAliasTexParameters() { _antiAlias = false; }
    void setAntiAliasTexParameters() { _antiAlias = true; }
    bool isAntiAlias() const { return _antiAlias; }
    // Repeating wrap, for tiled images.
    void setRepeat(bool repeat) { _repeat = repeat; }
    bool isRepeat() const { return _repeat; }

private:
    unsigned _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    bool _premultipliedAlpha = false;
    bool _antiAlias = true;
    bool _repeat = false;
    std::string _path;
};

} // namespace eng
