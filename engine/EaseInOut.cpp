/*
 * Eases both ends of an inner action by joining two mirrored power curves at the midpoint.
 */
#include "engine/EaseInOut.h"

#include <cmath>

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseInOut* ease = new EaseInOut();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

EaseInOut* EaseInOut::clone() const {
    return create(_inner->clone(), _rate);
}

ActionInterval* EaseInOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r, _rate) : nullptr;
}

float EaseInOut::ease(float t) const {
    float u = t * 2;
    if (u < 1) return 0.5f * std::pow(u, _rate);
    // At rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875; this symmetry lets reverse keep the
    // rate.
    return 1.0f - 0.5f * std::pow(2 - u, _rate);
}

} // namespace eng
