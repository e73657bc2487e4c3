// The sprite of every screen. The game's art is drawn at double size for a content scale of 2;
// on any other content scale the sprite draws itself at half scale while reporting its scale and
// size as if nothing had changed, so layouts written for scale 2 hold. It can become a touch
// responder of the game's router (off at construction) and be drawn highlighted. Main thread only.
#pragma once

#include "frame/KvTouchResponder.h"

#include "engine/Sprite.h"

#include <string>

namespace eng {
class SpriteFrame;
class Texture2D;
} // namespace eng

namespace Korvane {

class KvSprite : public eng::Sprite, public KvTouchResponder {
public:
    // 0 until the first sprite is made; then 2 when the content scale is exactly 2, else 1.
    // Kept for the run (a test may set it back to 0 to make the next sprite look again).
    static int screenType;

    // Each autoreleased; null when the picture, frame or texture is missing.
    static KvSprite* createSpriteInit();
    static KvSprite* spriteWithFile(const char* path);
    static KvSprite* spriteWithSpriteFrame(eng::SpriteFrame* frame);
    static KvSprite* spriteWithTexture(eng::Texture2D* texture);
    static KvSprite* spriteWithFrameName(const char* name);
    // Only a texture the texture cache already holds under the key; nothing is loaded.
    static KvSprite* spriteWithTextureName(const char* key);

    KvSprite();
    bool init() override;

    // Shows the named frame of the sprite-frame cache; an unknown name or the frame already
    // shown changes nothing.
    void changImages(const char* name);
    void setHightlight(bool on);
    bool isHightlight() const { return m_highlight; }

    void setScaleX(float scale) override;
    float getScaleX() const override;
    void setScaleY(float scale) override;
    float getScaleY() const override;
    void setScale(float scale) override;
    float getScale() const override;
    // The size as drawn when the content scale is not 2.
    const eng::Size& getContentSize() const override;
    virtual const eng::Size& getOriginContentSize() const;

    using eng::Sprite::addChild;
    void addChild(eng::Node* child) override;
    // Children keep their size under a half-scale sprite.
    void addChild(eng::Node* child, int z, int tag) override;

private:
    static void detectScreenType();

    bool m_highlight = false;
    mutable eng::Size m_reportedSize;
};

} // namespace Korvane
