/*
 * Keeps the geometry of one picture in a texture twice, in points and in pixels, so that readers
 * of either unit need no conversion. The factories allocate a frame, hand it to one of the two
 * inits and autorelease it. Each init takes one unit and derives the other from the director's
 * content scale, read at that moment. A later change of the scale therefore leaves existing frames
 * with their old values.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/Texture2D.h"

namespace eng {

namespace {
float contentScale() {
    return Director::instance()->getContentScaleFactor();
}
Rect scaled(const Rect& r, float s) {
    return Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}
} // namespace

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->initWithTexture(texture, rect, rotated, offset, originalSize);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                           const Point& offsetInPixels, const Size& originalSizeInPixels) {
    auto* f = new SpriteFrame();
    f->initWithTextureInPixels(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    clearRef(_texture);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    // Points times the scale give pixels: at scale 2 a rect 32 points wide is 64 pixels wide.
    float s = contentScale();
    setRef(_texture, texture);
    _rect = rect;
    _rectInPixels = scaled(rect, s);
    _rotated = rotated;
    _offset = offset;
    _offsetInPixels = offset * s;
    _originalSize = originalSize;
    _originalSizeInPixels = originalSize * s;
    return true;
}

bool SpriteFrame::initWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                          const Point& offsetInPixels, const Size& originalSizeInPixels) {
    float s = contentScale();
    setRef(_texture, texture);
    _rectInPixels = rectInPixels;
    // The reverse of initWithTexture: at scale 2 a 64 pixel width is multiplied by 0.5 and becomes
    // 32 points. The scale must not be zero here.
    _rect = scaled(rectInPixels, 1 / s);
    _rotated = rotated;
    _offsetInPixels = offsetInPixels;
    _offset = offsetInPixels / s;
    _originalSizeInPixels = originalSizeInPixels;
    _originalSize = originalSizeInPixels / s;
    return true;
}

// Swaps only the texture; the rects, the offsets and the rotation still describe the place in the
// new one.
void SpriteFrame::setTexture(Texture2D* texture) {
    setRef(_texture, texture);
}

void SpriteFrame::setRect(const Rect& rect) {
    _rect = rect;
    // Both units must be written together, or getRect and getRectInPixels would disagree.
    _rectInPixels = scaled(rect, contentScale());
}

void SpriteFrame::setOffset(const Point& offset) {
    _offset = offset;
    _offsetInPixels = offset * contentScale();
}

} // namespace eng
