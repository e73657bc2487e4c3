// The frame-animation node; see KvCartoon.h.
#include "ui/KvCartoon.h"

#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "ui/KvAnimationManager.h"
#include "ui/KvSprite.h"

#include "engine/Animate.h"
#include "engine/CallFunc.h"
#include "engine/FinishCreate.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace Korvane {

// Plays frame animations on a child sprite, leaving the node free to run actions of its own. Both
// create paths end in initFrames, which makes the sprite, sizes the node to it and appends the
// first animation; the atlas path first caches the sheet, whose plist supplies the frame count.
// addAni and changeAni then extend or replace the list that play hands to
// KvAnimationManager::playOn. Sheets are cached under this cartoon and given up in the destructor.
KvCartoon* KvCartoon::create(const char* name, int frameCount, const char* sound, float delay) {
    KvCartoon* cartoon = new KvCartoon();
    return eng::finishCreate(cartoon, cartoon->init(name, frameCount, sound, delay));
}

KvCartoon* KvCartoon::create(const char* atlas, const char* action, const char* sound, float delay) {
    KvCartoon* cartoon = new KvCartoon();
    return eng::finishCreate(cartoon, cartoon->init(atlas, action, sound, delay));
}

KvCartoon::~KvCartoon() {
    // The list's own destructor would run only after this body, so clearing here puts the release
    // of the animations ahead of that of the sheets.
    m_animations.clear();
    KvRCManager::releaseResources(this, false);
}

bool KvCartoon::init(const char* name, int frameCount, const char* sound, float delay) {
    if (!eng::Node::init()) return false;
    return initFrames(name, frameCount, sound, delay);
}

bool KvCartoon::init(const char* atlas, const char* action, const char* sound, float delay) {
    if (!eng::Node::init()) return false;
    int frames = cacheSheet(atlas, true);
    return initFrames(action, frames, sound, delay);
}

bool KvCartoon::initFrames(const char* name, int frameCount, const char* sound, float delay) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    std::string first = KvAnimationManager::firstFrameName(name);
    // A first frame missing from the cache gives a sprite without a picture instead of a failed
    // init.
    eng::SpriteFrame* frame = cache->hasSpriteFrame(first) ? cache->spriteFrameByName(first) : nullptr;
    m_sprite = frame ? KvSprite::spriteWithSpriteFrame(frame) : KvSprite::createSpriteInit();
    if (!m_sprite) return false;
    addChild(m_sprite);
    fitToSprite();
    appendAnimation(name, frameCount, delay, 1, 0);
    if (sound) m_sound = sound;
    return true;
}

int KvCartoon::cacheSheet(const char* atlas, bool pngFallback) {
    std::string base = atlas ? atlas : "";
    std::string image = base + ".pvr.ccz";
    // For "hero" the image is hero.pvr.ccz, or hero.png when the first is missing and the fallback
    // is allowed; the plist is hero.plist either way.
    if (pngFallback && !KvRCHelper::fileIsExistInResource(image.c_str())) image = base + ".png";
    std::string plist = base + ".plist";
    KvRCManager::AnimationSettings settings =
        KvRCManager::cacheResource(this, image.c_str(), plist.c_str(), nullptr);
    return settings.frameCount;
}

void KvCartoon::showFirstFrame(const char* name) {
    if (m_sprite) m_sprite->changImages(KvAnimationManager::firstFrameName(name).c_str());
}

void KvCartoon::fitToSprite() {
    const eng::Size size = m_sprite->getContentSize();
    setContentSize(size);
    setAnchorPoint(m_sprite->getAnchorPoint());
    // A 100 x 60 frame puts the sprite at (50, 30), the middle of the node.
    m_sprite->setPosition(eng::Point(size.width / 2, size.height / 2));
}

void KvCartoon::appendAnimation(const char* name, int frameCount, float delay, int repeat, float pause) {
    // The count of the newest animation, not a total: after appends that find 8 and 5 frames it is
    // 5.
    m_frameCount = m_animations.append(name, frameCount, delay, repeat, pause);
}

void KvCartoon::addAni(const char* atlas, const char* action, float delay, int repeat, float pause) {
    int frames = cacheSheet(atlas, false);
    showFirstFrame(action);
    appendAnimation(action, frames, delay, repeat, pause);
}

void KvCartoon::changeAni(const char* atlas, const char* action, const char* sound, float delay) {
    // Ends the run before the list it was started from is released. The previous sheet stays
    // cached until the destructor.
    stop();
    m_animations.clear();
    int frames = cacheSheet(atlas, true);
    showFirstFrame(action);
    fitToSprite();
    appendAnimation(action, frames, delay, 1, 0);
    if (sound) m_sound = sound;
}

void KvCartoon::play(bool loop, eng::FiniteTimeAction* callback, int frame) {
    if (!isVisible()) setVisible(true);
    if (!m_sprite) return;
    // Makes a second play start afresh instead of running on top of the first.
    m_sprite->stopAllActions();
    KvAnimationManager::playOn(m_sprite, m_animations.animations(), m_animations.infos(), loop, callback,
                               frame, false);
    // Started once for each call, also when the animation loops.
    if (!m_sound.empty()) KvSound::instance()->play(m_sound.c_str());
}

void KvCartoon::playEx(bool loop, const std::function<void()>& callback, int frame) {
    play(loop, callback ? eng::CallFunc::create(callback) : nullptr, frame);
}

void KvCartoon::stop() {
    if (m_sprite) m_sprite->stopAllActions();
}

} // namespace Korvane
