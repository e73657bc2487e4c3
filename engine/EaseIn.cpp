/*
 * Wraps an inner action and bends its progress along a power curve.
 */
#include "engine/EaseIn.h"
#include "engine/EaseOut.h"

#include <cmath>

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseIn* ease = new EaseIn();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

EaseIn* EaseIn::clone() const {
    return create(_inner->clone(), _rate);
}

ActionInterval* EaseIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    // A rate of 2 is passed on as 0.5.
    return r ? EaseOut::create(r, 1 / _rate) : nullptr;
}

float EaseIn::ease(float t) const {
    // At rate 2, halfway in time gives 0.25.
    return std::pow(t, _rate);
}

} // namespace eng
