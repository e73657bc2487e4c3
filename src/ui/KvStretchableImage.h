// The resizable box: one sprite frame cut into nine pieces around a stretch point, the corners
// kept as drawn and the one-point row and column through the stretch point stretched over the
// rest, so the box takes any size. The pieces are double-size art sprites in one batch. With baking
// on, each size is rendered once into a cached texture. Main thread only.
#pragma once

#include "ui/KvSprite.h"

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <string>

namespace eng {
class Sprite;
class SpriteBatchNode;
class SpriteFrame;
} // namespace eng

namespace Korvane {

class KvStretchableImage : public eng::Node, public eng::RGBAProtocol {
public:
    // Autoreleased; null without a frame. The stretch point is the middle of the frame.
    static KvStretchableImage* stretchableImage(eng::SpriteFrame* frame, bool baking);
    // The stretch point in pixels.
    static KvStretchableImage* stretchableImage(eng::SpriteFrame* frame, const eng::Point& point,
                                                bool baking);
    // A box of the named frame at the size, or a plain node of that size when the frame is not
    // cached, so a window's layout holds without its art. Autoreleased; anchor and position are
    // the caller's.
    static eng::Node* boxOfFrame(const char* frameName, const eng::Size& size);
    ~KvStretchableImage() override;

    // The stretch point in points.
    bool initWithFrame(eng::SpriteFrame* frame, const eng::Point& point, bool baking);
    bool initWithFrame(eng::SpriteFrame* frame, bool baking);

    void setContentSize(const eng::Size& size) override;
    void setWidth(float width);
    void setContentWidth(float width);

    void setColor(const eng::Color3B& color) override;
    const eng::Color3B& getColor() const override;
    const eng::Color3B& getDisplayedColor() const override { return getColor(); }
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;
    std::uint8_t getDisplayedOpacity() const override { return getOpacity(); }
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;
    bool isCascadeColorEnabled() const override { return true; }
    void setCascadeColorEnabled(bool enabled) override { (void)enabled; }
    void updateDisplayedColor(const eng::Color3B& parentColor) override { (void)parentColor; }
    bool isCascadeOpacityEnabled() const override { return true; }
    void setCascadeOpacityEnabled(bool enabled) override { (void)enabled; }
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override { (void)parentOpacity; }

    // Pieces, null when absent.
    KvSprite* m_topLeft = nullptr;
    KvSprite* m_topRight = nullptr;
    KvSprite* m_bottomLeft = nullptr;
    KvSprite* m_bottomRight = nullptr;
    KvSprite* m_center = nullptr;
    KvSprite* m_left = nullptr;
    KvSprite* m_right = nullptr;
    KvSprite* m_top = nullptr;
    KvSprite* m_bottom = nullptr;
    // Order: top-left, top-right, bottom-left, bottom-right, centre, left, right, top, bottom.
    KvSprite** m_pieces[9] = {&m_topLeft, &m_topRight, &m_bottomLeft, &m_bottomRight, &m_center,
                              &m_left,    &m_right,    &m_top,        &m_bottom};
    eng::Sprite* m_bakedSprite = nullptr;    // child
    eng::SpriteBatchNode* m_batch = nullptr; // child
    bool m_ownsBakedTexture = false;
    eng::Point m_frameOffset; // pixels
    std::string m_bakingKey;
    bool m_baking = false;

protected:
    KvStretchableImage() = default;

private:
    KvSprite* makePiece(eng::SpriteFrame* frame, const eng::Point& offset, const eng::Size& size,
                        const eng::Point& anchor, bool always);
    void layoutPieces();
    void removeBakedSprite();
    void bake();
};

} // namespace Korvane
