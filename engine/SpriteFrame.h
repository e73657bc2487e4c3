// One picture of a texture: its rect in points and in pixels, whether it is stored rotated by 90
// degrees in the sheet, the offset of its trimmed centre from the original's, and the original
// (untrimmed) size. Retains its texture. Point values are pixels divided by the content scale at
// creation. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // Autoreleased; the whole rect untrimmed and not rotated. Values in points.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);
    // The same in pixels, as sprite sheets give them.
    static SpriteFrame* createWithPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                         const Point& offsetInPixels, const Size& originalSizeInPixels);

    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);
    bool initWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                 const Point& offsetInPixels, const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect);
    const Rect& getRectInPixels() const { return _rectInPixels; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Point& getOffset() const { return _offset; }
    void setOffset(const Point& offset);
    const Point& getOffsetInPixels() const { return _offsetInPixels; }
    const Size& getOriginalSize() const { return _originalSize; }
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
    Rect _rectInPixels;
    bool _rotated = false;
    Point _offset;
    Point _offsetInPixels;
    Size _originalSize;
    Size _originalSizeInPixels;
};

} // namespace eng
