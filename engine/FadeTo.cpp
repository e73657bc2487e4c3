/*
 * Interpolates opacity from the value read at the start, so startWithTarget must run before
 * update.
 */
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
    // Replaced on each start, with null too, so no pointer to an earlier target's colour side
    // remains.
    _rgba = target ? target->rgbaProtocol() : nullptr;
    if (_rgba) _fromOpacity = _rgba->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target || !_rgba) return;
    // The subtraction is done in int, so fading down works: 200 to 100 at t = 0.5 gives 150.
    _rgba->setOpacity(static_cast<std::uint8_t>(_fromOpacity + (_toOpacity - _fromOpacity) * t));
}

void FadeTo::prefetchParts(int depth) const {
    (void)depth;
    if (_target && _rgba) __builtin_prefetch(_rgba);
}

} // namespace eng
