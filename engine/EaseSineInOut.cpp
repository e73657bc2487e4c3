/*
 * Remaps a wrapped action's progress with a curve that is its own mirror image.
 */
#include "engine/EaseSineInOut.h"

#include <cmath>

namespace eng {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseSineInOut* ease = new EaseSineInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

EaseSineInOut* EaseSineInOut::clone() const {
    return create(_inner->clone());
}

ActionInterval* EaseSineInOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    // The same curve serves backwards, since ease(1 - t) equals 1 - ease(t).
    return r ? create(r) : nullptr;
}

float EaseSineInOut::ease(float t) const {
    // t = 0.25 gives about 0.15.
    return -0.5f * (std::cos(kPi * t) - 1);
}

} // namespace eng
