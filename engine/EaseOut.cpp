/*
 * Remaps the progress of a wrapped action through a fractional power; clone and reverse are built
 * on that action's own clone and reverse.
 */
#include "engine/EaseOut.h"
#include "engine/EaseIn.h"

#include <cmath>

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseOut* ease = new EaseOut();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

EaseOut* EaseOut::clone() const {
    return create(_inner->clone(), _rate);
}

ActionInterval* EaseOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? EaseIn::create(r, 1 / _rate) : nullptr;
}

float EaseOut::ease(float t) const {
    // At rate 2, t = 0.25 gives 0.5, while 0 and 1 stay put.
    return std::pow(t, 1 / _rate);
}

} // namespace eng
