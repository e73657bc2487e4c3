/*
 * Describes a texture either from a picture file's header or from numbers given in code, and
 * converts its pixel size to points on request. Both inits set their fields only after the input
 * is accepted, so a failed one leaves the size at zero.
 */
#include "engine/Texture2D.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace eng {

namespace {
unsigned s_nextTextureName = 1;
} // namespace

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    auto* t = new Texture2D();
    return eng::finishCreate(t, t->initWithImageFile(fullPath));
}

Texture2D* Texture2D::createWithSize(int pixelsWide, int pixelsHigh, bool premultipliedAlpha) {
    auto* t = new Texture2D();
    return eng::finishCreate(t, t->initWithSize(pixelsWide, pixelsHigh, premultipliedAlpha));
}

// Each construction takes the next name, even when the init that follows fails.
Texture2D::Texture2D() : _name(s_nextTextureName++) {}

bool Texture2D::initWithImageFile(const std::string& fullPath) {
    auto info = ImageHeader::readFile(fullPath);
    if (!info) {
        logWarning("Texture2D", "texture: cannot load %s", fullPath.c_str());
        return false;
    }
    _pixelsWide = info->width;
    _pixelsHigh = info->height;
    _premultipliedAlpha = info->premultipliedAlpha;
    _path = fullPath;
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, bool premultipliedAlpha) {
    // Each side may be 1 to 16384 pixels. At the largest, getBytes gives 16384 * 16384 * 4 =
    // 1073741824, which still fits a 32-bit unsigned.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 16384 || pixelsHigh > 16384) {
        logError("Texture2D", "texture: cannot make a texture of %d x %d pixels", pixelsWide, pixelsHigh);
        return false;
    }
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _premultipliedAlpha = premultipliedAlpha;
    return true;
}

// With a content scale of 2, 960 pixels are 480 points.
Size Texture2D::getContentSize() const {
    float scale = Director::instance()->getContentScaleFactor();
    return Size(float(_pixelsWide) / scale, float(_pixelsHigh) / scale);
}

} // namespace eng
