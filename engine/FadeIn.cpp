/*
 * Sets a target's opacity straight from progress, so clone and reverse need only the duration.
 */
#include "engine/FadeIn.h"

#include "engine/FadeOut.h"
#include "engine/RGBAProtocol.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = new FadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const {
    return create(_duration);
}
ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(_duration);
}

void FadeIn::update(float t) {
    // Targets without a colour side are skipped; the cast truncates, so t = 0.5 gives 127.
    if (RGBAProtocol* rgba = _target ? _target->rgbaProtocol() : nullptr)
        rgba->setOpacity(static_cast<std::uint8_t>(255 * t));
}

} // namespace eng
