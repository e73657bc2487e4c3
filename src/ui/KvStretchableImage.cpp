// The nine-slice box; see KvStretchableImage.h.
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <cstdio>

namespace Korvane {

namespace {

float contentScale() {
    return eng::Director::instance()->getContentScaleFactor();
}

float widthOf(const KvSprite* piece) {
    return piece ? piece->getContentSize().width : 0;
}

float heightOf(const KvSprite* piece) {
    return piece ? piece->getContentSize().height : 0;
}

} // namespace

eng::Node* KvStretchableImage::boxOfFrame(const char* frameName, const eng::Size& size) {
    eng::SpriteFrame* frame =
        frameName ? eng::SpriteFrameCache::instance()->spriteFrameByName(frameName) : nullptr;
    eng::Node* box = frame ? stretchableImage(frame, false) : nullptr;
    if (!box) box = eng::Node::create();
    box->setContentSize(size);
    box->ignoreAnchorPointForPosition(false);
    return box;
}

KvStretchableImage* KvStretchableImage::stretchableImage(eng::SpriteFrame* frame, bool baking) {
    auto* image = new KvStretchableImage();
    return eng::finishCreate(image, image->initWithFrame(frame, baking));
}

KvStretchableImage* KvStretchableImage::stretchableImage(eng::SpriteFrame* frame, const eng::Point& point,
                                                         bool baking) {
    auto* image = new KvStretchableImage();
    float scale = contentScale();
    // Pixels become points, the unit of the frame's rectangle: at content scale 2 the point (40,
    // 20) becomes (20, 10).
    return eng::finishCreate(
        image, image->initWithFrame(frame, eng::Point(point.x / scale, point.y / scale), baking));
}

KvStretchableImage::~KvStretchableImage() {
    // Only the box that put the texture into the cache takes it out again; one that found it there
    // leaves it.
    if (m_ownsBakedTexture) eng::TextureCache::instance()->removeTextureForKey(m_bakingKey);
}

bool KvStretchableImage::initWithFrame(eng::SpriteFrame* frame, bool baking) {
    if (!frame) return false;
    const eng::Size& size = frame->getRect().size;
    return initWithFrame(frame, eng::Point(size.width / 2, size.height / 2), baking);
}

// Cuts one piece out of the frame and adds it to the batch, which then owns it; the members keep
// plain pointers. The offset counts from the frame's top-left corner, y downward.
KvSprite* KvStretchableImage::makePiece(eng::SpriteFrame* frame, const eng::Point& offset,
                                        const eng::Size& size, const eng::Point& anchor, bool always) {
    // A stretch point on the frame's edge leaves some pieces without area, and these stay null;
    // the centre is exempt through always.
    if (!always && (size.width <= 0 || size.height <= 0)) return nullptr;
    const eng::Rect& r = frame->getRect();
    eng::Rect rect(r.origin.x + offset.x, r.origin.y + offset.y, size.width, size.height);
    // A rotated frame lies turned in the texture with its top edge on the right, so the piece's y
    // runs backwards along x. For a 40 by 30 frame at (100, 50), a piece at (10, 20) of 5 by 10
    // starts at x = 100 + 30 - 30 = 100 and y = 50 + 10 = 60. The size stays unturned, as the
    // rotated flag goes along with it.
    if (frame->isRotated())
        rect = eng::Rect(r.origin.x + r.size.height - (offset.y + size.height), r.origin.y + offset.x,
                         size.width, size.height);
    eng::SpriteFrame* pieceFrame =
        eng::SpriteFrame::create(frame->getTexture(), rect, frame->isRotated(), eng::Point(), size);
    auto* piece = new KvSprite();
    if (!eng::finishCreate(piece, piece->initWithSpriteFrame(pieceFrame))) return nullptr;
    piece->setAnchorPoint(anchor);
    m_batch->addChild(piece, -1);
    return piece;
}

bool KvStretchableImage::initWithFrame(eng::SpriteFrame* frame, const eng::Point& point, bool baking) {
    if (!frame || !frame->getTexture()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_baking = baking;
    m_frameOffset = frame->getOffsetInPixels();
    m_batch = eng::SpriteBatchNode::createWithTexture(frame->getTexture(), 29);
    if (!m_batch) return false;
    addChild(m_batch, -1);

    const float w = frame->getRect().size.width, h = frame->getRect().size.height;
    const float px = point.x, py = point.y;
    // Each corner is anchored at its own outer corner, so layoutPieces only has to put it on the
    // box's corner. A 60 by 40 frame with the point (30, 20) gives four corners of 30 by 20, side
    // strips of 30 by 1, top and bottom strips of 1 by 20 and a centre of 1 by 1.
    m_topLeft = makePiece(frame, eng::Point(0, 0), eng::Size(px, py), eng::Point(0, 1), false);
    m_topRight = makePiece(frame, eng::Point(px, 0), eng::Size(w - px, py), eng::Point(1, 1), false);
    m_bottomLeft = makePiece(frame, eng::Point(0, py), eng::Size(px, h - py), eng::Point(0, 0), false);
    m_bottomRight = makePiece(frame, eng::Point(px, py), eng::Size(w - px, h - py), eng::Point(1, 0), false);
    m_left = makePiece(frame, eng::Point(0, py), eng::Size(px, 1), eng::Point(0, 0), false);
    m_right = makePiece(frame, eng::Point(px, py), eng::Size(w - px, 1), eng::Point(1, 0), false);
    m_top = makePiece(frame, eng::Point(px, 0), eng::Size(1, py), eng::Point(0, 1), false);
    m_bottom = makePiece(frame, eng::Point(px, py), eng::Size(1, h - py), eng::Point(0, 0), false);
    m_center = makePiece(frame, eng::Point(px, py), eng::Size(1, 1), eng::Point(0, 0), true);

    // The art is drawn at double size: on a scale-1 screen the box starts at half the frame.
    float half = contentScale() == 1.0f ? 0.5f : 1.0f;
    // This must come last: the override lays out or bakes the pieces made above, and without
    // m_batch it would only store the size.
    setContentSize(eng::Size(w * half, h * half));
    return true;
}

void KvStretchableImage::setWidth(float width) {
    setContentSize(eng::Size(width, getContentSize().height));
}

void KvStretchableImage::setContentWidth(float width) {
    setContentSize(eng::Size(width, getContentSize().height));
}

void KvStretchableImage::setContentSize(const eng::Size& size) {
    if (size == getContentSize()) return;
    eng::Node::setContentSize(size);
    // The old baked sprite has the old size. It goes before bake, which overwrites the key that
    // removeBakedSprite needs for the cache.
    removeBakedSprite();
    if (!m_batch) return;
    if (m_baking) {
        bake();
        return;
    }
    layoutPieces();
}

void KvStretchableImage::layoutPieces() {
    const float W = getContentSize().width, H = getContentSize().height;
    if (m_topLeft) m_topLeft->setPosition(eng::Point(0, H));
    if (m_topRight) m_topRight->setPosition(eng::Point(W, H));
    if (m_bottomRight) m_bottomRight->setPosition(eng::Point(W, 0));

    const float gapW = W - widthOf(m_topLeft) - widthOf(m_topRight);
    const float gapH = H - heightOf(m_topLeft) - heightOf(m_bottomLeft);
    // With the half-scale rule of the pieces a one-point strip then spans the gap exactly.
    const float sx = 2 * gapW / contentScale();
    // At content scale 1 with corners drawn 15 wide, a box of 100 leaves a gap of 70: sx is 140,
    // KvSprite stores half of it, and the one-point strip becomes 70 wide. At scale 2 the corners
    // are 30, the gap 40 and sx 40, stored as it is.
    const float sy = 2 * gapH / contentScale();
    const float blW = widthOf(m_bottomLeft), blH = heightOf(m_bottomLeft);
    if (m_left) {
        m_left->setPosition(eng::Point(0, blH));
        m_left->setScaleY(sy);
    }
    if (m_right) {
        m_right->setPosition(eng::Point(W, blH));
        m_right->setScaleY(sy);
    }
    if (m_bottom) {
        m_bottom->setPosition(eng::Point(blW, 0));
        m_bottom->setScaleX(sx);
    }
    if (m_top) {
        m_top->setPosition(eng::Point(widthOf(m_topLeft), H));
        m_top->setScaleX(sx);
    }
    if (m_center) {
        m_center->setPosition(eng::Point(blW, blH));
        m_center->setScaleX(sx);
        m_center->setScaleY(sy);
    }
}

void KvStretchableImage::removeBakedSprite() {
    if (!m_bakedSprite) return;
    m_bakedSprite->removeFromParentAndCleanup(true);
    m_bakedSprite = nullptr;
    if (m_ownsBakedTexture) eng::TextureCache::instance()->removeTextureForKey(m_bakingKey);
    // Cleared so that the destructor does not remove the key a second time.
    m_ownsBakedTexture = false;
}

void KvStretchableImage::bake() {
    const float W = getContentSize().width, H = getContentSize().height;
    char key[128];
    // Texture name, frame offset and size make the key, such as 7_0.0_0.0_120.0_48.0.png, so boxes
    // with equal values share one texture. One decimal is kept: widths of 120.01 and 120.04 give
    // the same key.
    std::snprintf(key, sizeof key, "%d_%0.1f_%0.1f_%0.1f_%0.1f.png", int(m_batch->getTexture()->getName()),
                  double(m_frameOffset.x), double(m_frameOffset.y), double(W), double(H));
    m_bakingKey = key;
    eng::TextureCache* cache = eng::TextureCache::instance();
    eng::Texture2D* texture = cache->textureForKey(m_bakingKey);
    bool owns = false;
    if (!texture) {
        // The pieces need their new places before they are rendered; on a cache hit they stay as
        // they were and are hidden below.
        layoutPieces();
        eng::RenderTexture* target = eng::RenderTexture::create(int(W), int(H));
        if (!target) {
            // Nothing to render into (an empty size): show the pieces themselves.
            m_batch->setVisible(true);
            return;
        }
        target->setPosition(eng::Point(W * 0.5f, H * 0.5f));
        // An earlier bake may have hidden the batch, and visiting a hidden node draws nothing.
        m_batch->setVisible(true);
        target->beginWithClear(0, 0, 0, 0);
        m_batch->visit();
        target->end();
        texture = target->getTexture();
        cache->addTexture(texture, m_bakingKey);
        owns = true;
    }
    // The baked sprite now stands in for the pieces; showing both would draw the box twice.
    m_batch->setVisible(false);
    m_bakedSprite = eng::Sprite::createWithTexture(texture);
    m_bakedSprite->setAnchorPoint(eng::Point(0, 0));
    // The render texture's rows run bottom to top, so its picture would appear upside down without
    // the flip.
    m_bakedSprite->setFlipY(true);
    addChild(m_bakedSprite);
    // Set only once the baked sprite exists, because removeBakedSprite returns early without one
    // and would leave the texture in the cache.
    m_ownsBakedTexture = owns;
}

void KvStretchableImage::setColor(const eng::Color3B& color) {
    // m_pieces holds the addresses of the piece members, so the loop sees their current values,
    // null ones included.
    for (KvSprite** piece : m_pieces)
        if (*piece) (*piece)->setColor(color);
    if (m_bakedSprite) m_bakedSprite->setColor(color);
}

const eng::Color3B& KvStretchableImage::getColor() const {
    // setColor gives the pieces one colour, so the first one present answers for the rest.
    for (KvSprite* const* piece : m_pieces)
        if (*piece) return (*piece)->getColor();
    return eng::Color3B::WHITE;
}

void KvStretchableImage::setOpacity(std::uint8_t opacity) {
    if (m_batch)
        for (eng::Node* child : m_batch->getChildren())
            if (auto* rgba = dynamic_cast<eng::RGBAProtocol*>(child)) rgba->setOpacity(opacity);
    if (m_bakedSprite) m_bakedSprite->setOpacity(opacity);
}

std::uint8_t KvStretchableImage::getOpacity() const {
    for (KvSprite* const* piece : m_pieces)
        if (*piece) return (*piece)->getOpacity();
    return 255;
}

void KvStretchableImage::setOpacityModifyRGB(bool modify) {
    for (KvSprite** piece : m_pieces)
        if (*piece) (*piece)->setOpacityModifyRGB(modify);
}

bool KvStretchableImage::isOpacityModifyRGB() const {
    for (KvSprite* const* piece : m_pieces)
        if (*piece) return (*piece)->isOpacityModifyRGB();
    return true;
}

} // namespace Korvane
