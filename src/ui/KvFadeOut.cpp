// The subtree fade-out; see KvFadeOut.h.
#include "ui/KvFadeOut.h"

#include "ui/KvFadeIn.h"
#include "ui/KvFadeTo.h"

namespace Korvane {

KvFadeOut* KvFadeOut::create(float duration, std::uint8_t fromOpacity) {
    KvFadeOut* action = new KvFadeOut();
    action->initWithDuration(duration);
    // The start value is taken as given and not read from the target, so a target at another
    // opacity jumps to it on the first step. From 200, t 0.25 gives 150.
    action->m_fromOpacity = fromOpacity;
    action->autorelease();
    return action;
}

KvFadeOut* KvFadeOut::clone() const {
    return create(getDuration(), 0);
}

eng::ActionInterval* KvFadeOut::reverse() const {
    return KvFadeIn::create(getDuration());
}

void KvFadeOut::update(float t) {
    nodeSetChildOpacity(static_cast<std::uint8_t>(static_cast<int>(m_fromOpacity * (1 - t))), getTarget());
}

} // namespace Korvane
