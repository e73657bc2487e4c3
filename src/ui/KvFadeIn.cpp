// The subtree fade-in; see KvFadeIn.h.
#include "ui/KvFadeIn.h"

#include "ui/KvFadeOut.h"
#include "ui/KvFadeTo.h"

#include <cstdint>

namespace Korvane {

KvFadeIn* KvFadeIn::create(float duration) {
    KvFadeIn* action = new KvFadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

KvFadeIn* KvFadeIn::clone() const {
    return create(getDuration());
}

eng::ActionInterval* KvFadeIn::reverse() const {
    return KvFadeOut::create(getDuration(), 0);
}

void KvFadeIn::update(float t) {
    // The product is cut to a whole number: t 0.5 gives 127. t must stay within 0 to 1, since 1.1
    // would give 280, which wraps to 24 in the byte.
    nodeSetChildOpacity(static_cast<std::uint8_t>(static_cast<int>(255 * t)), getTarget());
}

} // namespace Korvane
