// The sprite-based frame-animation player; see KvCartoonEx.h.
#include "ui/KvCartoonEx.h"

#include "frame/KvSound.h"
#include "ui/KvAnimationManager.h"

#include "engine/Animate.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace Korvane {

KvCartoonEx* KvCartoonEx::create(const char* name, int frameCount, const char* sound, float delay) {
    KvCartoonEx* cartoon = new KvCartoonEx();
    if (!cartoon->init(name, frameCount, sound, delay)) {
        cartoon->release();
        return nullptr;
    }
    cartoon->autorelease();
    return cartoon;
}

KvCartoonEx::~KvCartoonEx() {
    clearAnimations();
}

bool KvCartoonEx::init(const char* name, int frameCount, const char* sound, float delay) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    std::string first = KvAnimationManager::firstFrameName(name);
    bool ok = cache->hasSpriteFrame(first) ? initWithSpriteFrame(cache->spriteFrameByName(first))
                                           : KvSprite::init();
    if (!ok) return false;
    clearAnimations();
    appendAnimation(name, frameCount, delay, 1, 0);
    if (sound) m_sound = sound;
    return true;
}

void KvCartoonEx::appendAnimation(const char* name, int frameCount, float delay, int repeat, float pause) {
    std::string format = KvAnimationManager::seriesFormat(name);
    KvAiniInfo info;
    info.frameDelay = delay > 0 ? delay : KvAnimationManager::kDefaultDelay;
    info.repeat = static_cast<std::uint8_t>(repeat > 0 ? std::min(repeat, 255) : 1);
    // The frames found, so that "frames before the end" counts from the real end of a short sheet.
    int found = KvAnimationManager::countFrames(format.c_str(), frameCount);
    info.frameCount = static_cast<std::uint8_t>(std::min(found, 255));
    info.pause = pause;
    eng::Animate* animate =
        KvAnimationManager::createAnimate(format.c_str(), frameCount, info.frameDelay, false);
    animate->retain();
    m_animations.push_back(animate);
    m_infos.push_back(info);
    m_frameCount = info.frameCount;
}

void KvCartoonEx::clearAnimations() {
    for (eng::Animate* animate : m_animations)
        animate->release();
    m_animations.clear();
    m_infos.clear();
}

void KvCartoonEx::addAni(const char* name, int frameCount, float delay, int repeat, float pause) {
    changImages(KvAnimationManager::firstFrameName(name).c_str());
    appendAnimation(name, frameCount, delay, repeat, pause);
}

void KvCartoonEx::changeAni(const char* name, int frameCount, const char* sound, float delay) {
    stop();
    clearAnimations();
    appendAnimation(name, frameCount, delay, 1, 0);
    if (sound) m_sound = sound;
}

void KvCartoonEx::play(bool loop, eng::FiniteTimeAction* callback, int frame) {
    if (!isVisible()) setVisible(true);
    stopAllActions();
    KvAnimationManager::playOn(this, m_animations, m_infos, loop, callback, frame, m_hideAfterRun);
    if (!m_sound.empty()) KvSound::instance()->play(m_sound.c_str());
}

void KvCartoonEx::stop() {
    stopAllActions();
}

} // namespace Korvane
