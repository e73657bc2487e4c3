// The sprite-based frame-animation player; see KvCartoonEx.h.
#include "ui/KvCartoonEx.h"

#include "frame/KvSound.h"
#include "ui/KvAnimationManager.h"

#include "engine/Animate.h"
#include "engine/FinishCreate.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace Korvane {

// Plays frame animations directly on this sprite from frames cached beforehand, so it neither
// loads nor releases sheets. init takes the first frame as the picture and appends the first
// animation; addAni and changeAni alter the list, and play passes it to KvAnimationManager::playOn
// with this sprite as the target. The animations share the sprite with whatever other actions it
// runs, so play and stop end those too.
KvCartoonEx* KvCartoonEx::create(const char* name, int frameCount, const char* sound, float delay) {
    KvCartoonEx* cartoon = new KvCartoonEx();
    return eng::finishCreate(cartoon, cartoon->init(name, frameCount, sound, delay));
}

KvCartoonEx::~KvCartoonEx() {
    m_animations.clear();
}

bool KvCartoonEx::init(const char* name, int frameCount, const char* sound, float delay) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    std::string first = KvAnimationManager::firstFrameName(name);
    bool ok = cache->hasSpriteFrame(first) ? initWithSpriteFrame(cache->spriteFrameByName(first))
                                           : KvSprite::init();
    if (!ok) return false;
    // A repeated init starts from an empty list instead of adding to the old one.
    m_animations.clear();
    appendAnimation(name, frameCount, delay, 1, 0);
    if (sound) m_sound = sound;
    return true;
}

void KvCartoonEx::appendAnimation(const char* name, int frameCount, float delay, int repeat, float pause) {
    m_frameCount = m_animations.append(name, frameCount, delay, repeat, pause);
}

void KvCartoonEx::addAni(const char* name, int frameCount, float delay, int repeat, float pause) {
    changImages(KvAnimationManager::firstFrameName(name).c_str());
    appendAnimation(name, frameCount, delay, repeat, pause);
}

void KvCartoonEx::changeAni(const char* name, int frameCount, const char* sound, float delay) {
    stop();
    m_animations.clear();
    // The picture is not switched here, whereas addAni shows the new first frame at once.
    appendAnimation(name, frameCount, delay, 1, 0);
    if (sound) m_sound = sound;
}

void KvCartoonEx::play(bool loop, eng::FiniteTimeAction* callback, int frame) {
    if (!isVisible()) setVisible(true);
    stopAllActions();
    KvAnimationManager::playOn(this, m_animations.animations(), m_animations.infos(), loop, callback, frame,
                               m_hideAfterRun);
    if (!m_sound.empty()) KvSound::instance()->play(m_sound.c_str());
}

void KvCartoonEx::stop() {
    stopAllActions();
}

} // namespace Korvane
