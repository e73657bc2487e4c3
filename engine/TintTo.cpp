/*
 * Blends each colour channel from the colour read in startWithTarget to the goal; a target that is
 * not an RGBAProtocol is left unchanged. A clone takes over the duration and goal but not the
 * start colour.
 */
#include "engine/TintTo.h"

#include "engine/RGBAProtocol.h"

namespace eng {

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    TintTo* action = new TintTo();
    action->initWithDuration(duration, Color3B(red, green, blue));
    action->autorelease();
    return action;
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    _to = color;
    return true;
}

TintTo* TintTo::clone() const {
    return create(_duration, _to.r, _to.g, _to.b);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(target)) _from = rgba->getColor();
}

void TintTo::update(float t) {
    RGBAProtocol* rgba = dynamic_cast<RGBAProtocol*>(_target);
    if (!rgba) return;
    // The difference is an int and may be negative: 200 to 100 at t = 0.25 gives 200 - 25 = 175.
    // The cast drops any fraction.
    auto mix = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
    rgba->setColor(Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
}

} // namespace eng
