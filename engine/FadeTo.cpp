#include "engine/FadeTo.h"

#include "engine/RGBAProtocol.h"

namespace eng {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    FadeTo* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    _toOpacity = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(_duration, _toOpacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (RGBAProtocol* rgba = target ? target->rgbaProtocol() : nullptr) _fromOpacity = rgba->getOpacity();
}

void FadeTo::update(float t) {
    RGBAProtocol* rgba = _target ? _target->rgbaProtocol() : nullptr;
    if (!rgba) return;
    rgba->setOpacity(static_cast<std::uint8_t>(_fromOpacity + (_toOpacity - _fromOpacity) * t));
}

} // namespace eng
