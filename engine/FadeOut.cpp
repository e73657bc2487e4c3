/*
 * Lowers a target's opacity from progress alone, reading no starting value, so a copy needs only
 * the duration.
 */
#include "engine/FadeOut.h"

#include "engine/FadeIn.h"
#include "engine/RGBAProtocol.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = new FadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const {
    return create(_duration);
}
ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

void FadeOut::update(float t) {
    if (RGBAProtocol* rgba = _target ? _target->rgbaProtocol() : nullptr) {
        // The cast drops the fraction: t = 0.25 gives 191.25, stored as 191.
        rgba->setOpacity(static_cast<std::uint8_t>(255 * (1 - t)));
    }
}

} // namespace eng
