// A textured node: a rect of a texture (or a sprite frame) drawn as one quad with the node's colour
// and opacity. Keeps the rect in points, rotation in the sheet, flips, the blend function and the
// four-vertex quad. Its draw records one call (texture, blend, program) unless it is drawn by a
// sprite batch. Retains its texture. Main thread only.
#pragma once

#include "engine/NodeRGBA.h"
#include "engine/Quad.h"

#include <string>

namespace eng {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public NodeRGBA {
public:
    // Each autoreleased; null when the picture, texture or frame is missing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite() = default;
    ~Sprite() override;
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    // The rect of the texture in points; the content size becomes the rect's size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // The trimmed rect's offset inside the untrimmed size.
    const Point& getOffsetPosition() const { return _offsetPosition; }

    virtual void setDisplayFrame(SpriteFrame* frame);
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;
    // A new autoreleased frame describing what is shown.
    virtual SpriteFrame* displayFrame() const;
    // Shows the named frame of the sprite-frame cache; an unknown name changes nothing.
    void setDisplayFrameWithName(const std::string& name);

    void setFlipX(bool flip);
    bool isFlipX() const { return _flipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return _flipY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const Quad& getQuad() const { return _quad; }
    // For drawing variants (shadows) that shift the quad and put it back.
    Quad& quad() { return _quad; }

    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;

    SpriteBatchNode* getBatchNode() const { return _batchNode; }
    void setBatchNode(SpriteBatchNode* batch) { _batchNode = batch; }

    void draw() override;

protected:
    // One draw call of this sprite with its texture, blend and program as they are now; for
    // subclasses that draw themselves (several times, or with a program of their own).
    void recordDraw();
    void updateColor();
    void updateBlendFunc();
    void setTextureCoords(const Rect& rect);
    void setVertexRect(const Rect& rect) { _rect = rect; }

    Texture2D* _texture = nullptr;
    SpriteBatchNode* _batchNode = nullptr; // not retained: the batch is the parent
    Rect _rect;
    bool _rectRotated = false;
    Point _offsetPosition;
    Point _unflippedOffsetPositionFromCenter;
    bool _flipX = false;
    bool _flipY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Quad _quad;
};

} // namespace eng
