/*
 * Remaps a wrapped action's progress along a sine, pairing with the sine-in curve for its reverse.
 */
#include "engine/EaseSineOut.h"
#include "engine/EaseSineIn.h"

#include <cmath>

namespace eng {

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseSineOut* ease = new EaseSineOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

EaseSineOut* EaseSineOut::clone() const {
    return create(_inner->clone());
}

ActionInterval* EaseSineOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    // Without an inner reverse there is nothing to wrap, so null is passed on.
    return r ? EaseSineIn::create(r) : nullptr;
}

float EaseSineOut::ease(float t) const {
    // t = 0.5 gives about 0.71.
    return std::sin(t * kPi / 2);
}

} // namespace eng
