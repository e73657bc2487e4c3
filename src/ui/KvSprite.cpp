/*
 * Lets callers use one set of scales and sizes while the engine's sprite stores half the scale
 * wherever the content scale is not 2. The static factories go through make, and the constructor
 * settles screenType before it applies the first scale. From then on the scale setters halve, the
 * getters double, getContentSize reports the drawn size and addChild undoes the parent's scale on
 * the child. They all read the shared screenType, so a change of it also affects sprites already
 * made.
 */
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/ResetHooks.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace Korvane {

int KvSprite::screenType = 0;

namespace {

template <typename Init> KvSprite* make(Init init) {
    auto* sprite = new KvSprite();
    return eng::finishCreate(sprite, init(sprite));
}

} // namespace

void KvSprite::detectScreenType() {
    if (screenType != 0) return;
    screenType = eng::Director::instance()->getContentScaleFactor() == 2.0f ? 2 : 1;
    // An engine reset may set another scale: the first sprite after it reads the screen again.
    static bool hooked = false;
    // Detection runs again after a reset; without the flag it would add another hook each time.
    if (!hooked) {
        hooked = true;
        eng::ResetHooks::add([] { screenType = 0; });
    }
}

KvSprite::KvSprite() : KvTouchResponder(this) {
    detectScreenType();
    // The engine's own setter stores the half that callers read back as 1 through getScale.
    if (screenType == 1) eng::Sprite::setScale(0.5f);
}

KvSprite* KvSprite::createSpriteInit() {
    return make([](KvSprite* s) { return s->init(); });
}

KvSprite* KvSprite::spriteWithFile(const char* path) {
    if (!path) return nullptr;
    return make([path](KvSprite* s) { return s->initWithFile(path); });
}

KvSprite* KvSprite::spriteWithSpriteFrame(eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return make([frame](KvSprite* s) { return s->initWithSpriteFrame(frame); });
}

KvSprite* KvSprite::spriteWithTexture(eng::Texture2D* texture) {
    if (!texture) return nullptr;
    return make([texture](KvSprite* s) { return s->initWithTexture(texture); });
}

KvSprite* KvSprite::spriteWithFrameName(const char* name) {
    if (!name) return nullptr;
    return spriteWithSpriteFrame(eng::SpriteFrameCache::instance()->spriteFrameByName(name));
}

KvSprite* KvSprite::spriteWithTextureName(const char* key) {
    if (!key) return nullptr;
    return spriteWithTexture(eng::TextureCache::instance()->textureForKey(key));
}

bool KvSprite::init() {
    return eng::Sprite::init();
}

void KvSprite::changImages(const char* name) {
    if (!name) return;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    if (!cache->hasSpriteFrame(name)) return;
    eng::SpriteFrame* frame = cache->spriteFrameByName(name);
    if (!frame || isFrameDisplayed(frame)) return;
    setDisplayFrame(frame);
}

void KvSprite::setHightlight(bool on) {
    if (m_highlight == on) return;
    m_highlight = on;
    // Only the first factor changes; turning the highlight off sets 1 and 771 and does not bring
    // back a blend function set elsewhere.
    setBlendFunc(eng::BlendFunc(on ? 770 : 1, 771));
}

void KvSprite::setScaleX(float scale) {
    // With screenType 1, setScaleX(3) stores 1.5 and getScaleX doubles that to 3 again; the Y and
    // uniform versions work alike.
    eng::Sprite::setScaleX(screenType == 2 ? scale : scale * 0.5f);
}

float KvSprite::getScaleX() const {
    return screenType == 2 ? eng::Sprite::getScaleX() : eng::Sprite::getScaleX() * 2;
}

void KvSprite::setScaleY(float scale) {
    eng::Sprite::setScaleY(screenType == 2 ? scale : scale * 0.5f);
}

float KvSprite::getScaleY() const {
    return screenType == 2 ? eng::Sprite::getScaleY() : eng::Sprite::getScaleY() * 2;
}

void KvSprite::setScale(float scale) {
    eng::Sprite::setScale(screenType == 2 ? scale : scale * 0.5f);
}

float KvSprite::getScale() const {
    return screenType == 2 ? eng::Sprite::getScale() : eng::Sprite::getScale() * 2;
}

const eng::Size& KvSprite::getContentSize() const {
    const eng::Size& size = eng::Sprite::getContentSize();
    if (screenType == 2) return size;
    // A picture of 200 by 100 at a stored scale of 0.5 reports 100 by 50. The result lives in a
    // member that the next call overwrites, so copy it if it must last.
    m_reportedSize = eng::Size(size.width * eng::Sprite::getScaleX(), size.height * eng::Sprite::getScaleY());
    return m_reportedSize;
}

const eng::Size& KvSprite::getOriginContentSize() const {
    return eng::Sprite::getContentSize();
}

void KvSprite::addChild(eng::Node* child) {
    if (!child) return;
    addChild(child, child->getZOrder(), child->getTag());
}

void KvSprite::addChild(eng::Node* child, int z, int tag) {
    if (!child) return;
    if (screenType != 2) {
        float sx = eng::Sprite::getScaleX();
        float sy = eng::Sprite::getScaleY();
        // Under a stored parent scale of 0.5 a child of scale 1 is set to 2, which the parent
        // draws as 1. This happens once, on adding; a later change of the parent's scale does
        // scale the child.
        if (sx != 1) child->setScaleX(child->getScaleX() / sx);
        if (sy != 1) child->setScaleY(child->getScaleY() / sy);
    }
    eng::Sprite::addChild(child, z, tag);
}

} // namespace Korvane
