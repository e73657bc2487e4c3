// The cartoon's animation list; see KvCartoonAnimations.h.
#include "ui/KvCartoonAnimations.h"

#include "ui/KvAnimationManager.h"

#include "engine/Animate.h"

#include <algorithm>
#include <string>

namespace Korvane {

std::uint8_t KvCartoonAnimations::append(const char* name, int frameCount, float delay, int repeat,
                                         float pause) {
    std::string format = KvAnimationManager::seriesFormat(name);
    KvAiniInfo info;
    info.frameDelay = delay > 0 ? delay : KvAnimationManager::kDefaultDelay;
    info.repeat = static_cast<std::uint8_t>(repeat > 0 ? std::min(repeat, 255) : 1);
    // The frames found, so that "frames before the end" counts from the real end of a short sheet.
    int found = KvAnimationManager::countFrames(format.c_str(), frameCount);
    info.frameCount = static_cast<std::uint8_t>(std::max(0, std::min(found, 255)));
    info.pause = pause;
    eng::Animate* animate =
        KvAnimationManager::createAnimate(format.c_str(), frameCount, info.frameDelay, false);
    animate->retain();
    m_animations.push_back(animate);
    m_infos.push_back(info);
    return info.frameCount;
}

void KvCartoonAnimations::clear() {
    for (eng::Animate* animate : m_animations)
        animate->release();
    m_animations.clear();
    m_infos.clear();
}

} // namespace Korvane
