/*
 * Remaps a wrapped action's progress along a cosine, and reverses by easing the inner reverse with
 * the sine-out curve.
 */
#include "engine/EaseSineIn.h"
#include "engine/EaseSineOut.h"

#include <cmath>

namespace eng {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseSineIn* ease = new EaseSineIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

EaseSineIn* EaseSineIn::clone() const {
    return create(_inner->clone());
}

ActionInterval* EaseSineIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? EaseSineOut::create(r) : nullptr;
}

float EaseSineIn::ease(float t) const {
    // t = 0.5 gives about 0.29, so the first half covers less.
    return 1 - std::cos(t * kPi / 2);
}

} // namespace eng
