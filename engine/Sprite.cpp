/*
 * Turns a rect of a texture into a quad of positions, texture coordinates and colours, and records
 * it as a draw call. The create functions go through the init family, which meets in the
 * three-argument initWithTexture. From then on setTextureRect rebuilds the geometry and
 * updateColor the vertex colours, both from stored fields, so a setter changes its field and calls
 * one of them. A sprite with a batch node records nothing in draw.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <utility>

namespace eng {

namespace {

// The result of init decides, through finishCreate, whether the caller gets the sprite or null.
// The lambdas may capture by reference because init runs before make returns.
template <typename Init> Sprite* make(Init init) {
    auto* s = new Sprite();
    return eng::finishCreate(s, init(s));
}

} // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::~Sprite() {
    clearRef(_texture);
}

// An empty sprite is valid: this takes the overload with a rect, which accepts a null texture,
// while the one with a texture alone fails on null. draw records nothing until a texture is set.
bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!NodeRGBA::init()) return false;
    _batchNode = nullptr;
    _flipX = _flipY = false;
    setAnchorPoint(Point(0.5f, 0.5f));
    _offsetPosition = Point();
    // Cleared before setTextureRect, which adds it in; an offset left from an earlier frame would
    // shift the new quad.
    _unflippedOffsetPositionFromCenter = Point();
    _quad = Quad();
    setShaderProgram(ShaderCache::instance()->programForKey(kShaderPositionTextureColor));
    // The texture goes before the rect, because setTextureCoords divides by the texture's size and
    // does nothing without one.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
    // The init above knows only texture and rect; this adds the frame's rotation, trim offset and
    // original size.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::instance()->spriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::instance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::instance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

void Sprite::setTexture(Texture2D* texture) {
    // Returning before updateBlendFunc also keeps a blend set through setBlendFunc; a different
    // texture overwrites it.
    if (texture == _texture) return;
    setRef(_texture, texture);
    updateBlendFunc();
}

void Sprite::updateBlendFunc() {
    if (!_texture || _texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
        // Calls the base setter by name, past the override in this class, which would run
        // updateColor itself; the colours are recomputed once, at the end.
        NodeRGBA::setOpacityModifyRGB(true);
    } else {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        NodeRGBA::setOpacityModifyRGB(false);
    }
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // Set first, because setTextureCoords reads it to choose the mapping.
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    // The flip changes the sign on a copy. The stored offset stays unflipped, so flipping back
    // restores the old position.
    Point relative = _unflippedOffsetPositionFromCenter;
    if (_flipX) relative.x = -relative.x;
    if (_flipY) relative.y = -relative.y;
    // The node's own size, not the virtual one: a subclass may report another size.
    const Size& size = Node::getContentSize();
    // Centres the trimmed rect in the untrimmed size, then shifts it by the trim offset: width
    // 100, rect 60 and offset 5 give 5 + 20 = 25, or -5 + 20 = 15 with _flipX.
    _offsetPosition.x = relative.x + (size.width - rect.size.width) / 2;
    _offsetPosition.y = relative.y + (size.height - rect.size.height) / 2;

    float x1 = _offsetPosition.x;
    float y1 = _offsetPosition.y;
    // The rect's size is the upright one even when rotated in the sheet; only the texture
    // coordinates trade width for height.
    float x2 = x1 + rect.size.width;
    float y2 = y1 + rect.size.height;
    _quad.bl.x = x1, _quad.bl.y = y1;
    _quad.br.x = x2, _quad.br.y = y1;
    _quad.tl.x = x1, _quad.tl.y = y2;
    _quad.tr.x = x2, _quad.tr.y = y2;
}

void Sprite::setTextureCoords(const Rect& rectInPoints) {
    if (!_texture) return;
    // The rect is in points and the texture size in pixels: at scale 2, x = 10 in a texture 200
    // pixels wide gives u = 20 / 200 = 0.1.
    float scale = Director::instance()->getContentScaleFactor();
    Rect rect(rectInPoints.origin.x * scale, rectInPoints.origin.y * scale, rectInPoints.size.width * scale,
              rectInPoints.size.height * scale);
    float atlasW = float(_texture->getPixelsWide());
    float atlasH = float(_texture->getPixelsHigh());
    if (_rectRotated) {
        float left = rect.origin.x / atlasW;
        // The picture lies on its side in the sheet, so its height runs along u and its width
        // along v: a 30 by 50 rect covers 50 by 30 pixels at scale 1.
        float right = (rect.origin.x + rect.size.height) / atlasW;
        float top = rect.origin.y / atlasH;
        float bottom = (rect.origin.y + rect.size.width) / atlasH;
        // Across the quad v changes here, not u, so a horizontal flip swaps top and bottom.
        if (_flipX) std::swap(top, bottom);
        if (_flipY) std::swap(left, right);
        _quad.bl.u = left, _quad.bl.v = top;
        _quad.br.u = left, _quad.br.v = bottom;
        _quad.tl.u = right, _quad.tl.v = top;
        _quad.tr.u = right, _quad.tr.v = bottom;
    } else {
        float left = rect.origin.x / atlasW;
        float right = (rect.origin.x + rect.size.width) / atlasW;
        float top = rect.origin.y / atlasH;
        float bottom = (rect.origin.y + rect.size.height) / atlasH;
        if (_flipX) std::swap(left, right);
        if (_flipY) std::swap(top, bottom);
        // v grows downwards through the rect while the node's y grows upwards, so the bottom
        // corners take the larger v.
        _quad.bl.u = left, _quad.bl.v = bottom;
        _quad.br.u = right, _quad.br.v = bottom;
        _quad.tl.u = left, _quad.tl.v = top;
        _quad.tr.u = right, _quad.tr.v = top;
    }
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Stored before setTextureRect, which works out the quad's position from it.
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    if (frame->getTexture() != _texture) setTexture(frame->getTexture());
    _rectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), _rectRotated, frame->getOriginalSize());
}

// Texture, rect and trim offset decide the match; rotation and original size play no part.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect &&
           frame->getOffset() == _unflippedOffsetPositionFromCenter;
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(_texture, _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                               Node::getContentSize());
}

void Sprite::setDisplayFrameWithName(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::instance()->spriteFrameByName(name)) setDisplayFrame(frame);
}

void Sprite::setFlipX(bool flip) {
    if (_flipX == flip) return;
    _flipX = flip;
    // A full rebuild, since a flip changes both the texture coordinates and the sign of the trim
    // offset.
    setTextureRect(_rect, _rectRotated, Node::getContentSize());
}

void Sprite::setFlipY(bool flip) {
    if (_flipY == flip) return;
    _flipY = flip;
    setTextureRect(_rect, _rectRotated, Node::getContentSize());
}

void Sprite::setColor(const Color3B& color) {
    NodeRGBA::setColor(color);
    updateColor();
}

void Sprite::setOpacity(std::uint8_t opacity) {
    NodeRGBA::setOpacity(opacity);
    updateColor();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (modify == isOpacityModifyRGB()) return;
    NodeRGBA::setOpacityModifyRGB(modify);
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    NodeRGBA::updateDisplayedColor(parentColor);
    // The base has updated the displayed colour by now; the quad holds a copy that has to follow.
    updateColor();
}

void Sprite::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    NodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Sprite::updateColor() {
    Color3B c = getDisplayedColor();
    std::uint8_t a = getDisplayedOpacity();
    Color4B color(c, a);
    if (isOpacityModifyRGB()) {
        // Premultiplies in int, so the product can't overflow, and rounds down: 200 at alpha 128
        // gives 25600 / 255 = 100.
        color.r = std::uint8_t(c.r * a / 255);
        color.g = std::uint8_t(c.g * a / 255);
        color.b = std::uint8_t(c.b * a / 255);
    }
    _quad.bl.color = _quad.br.color = _quad.tl.color = _quad.tr.color = color;
}

void Sprite::draw() {
    if (_batchNode || !_texture) return; // a batch draws its sprites in its own call
    recordDraw();
}

void Sprite::recordDraw() {
    DrawRecorder& recorder = DrawRecorder::instance();
    DrawCall call = recorder.makeCall(this);
    // draw returns early without a texture, but a subclass may call this directly, so null is
    // handled here as id 0.
    call.textureId = _texture ? _texture->getName() : 0;
    call.blend = _blendFunc;
    if (GLProgram* program = getShaderProgram()) {
        program->use();
        call.programKey = program->getKeyForRecord();
    }
    recorder.record(call);
}

} // namespace eng
