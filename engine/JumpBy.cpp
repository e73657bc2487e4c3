/*
 * Computes the offset from the start for each moment t, a straight move plus a parabola per jump,
 * and hands it to _position, which startWithTarget must have started first.
 */
#include "engine/JumpBy.h"

#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned jumps) {
    JumpBy* action = new JumpBy();
    action->initWithDuration(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

bool JumpBy::initWithDuration(float duration, const Point& delta, float height, unsigned jumps) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    _height = height;
    _jumps = jumps;
    return true;
}

JumpBy* JumpBy::clone() const {
    return create(_duration, _delta, _height, _jumps);
}
JumpBy* JumpBy::reverse() const {
    return create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _position.start(target->getPosition());
}

void JumpBy::update(float t) {
    if (!_target) return;
    // frac is the progress inside the current jump. With 2 jumps, height 40 and delta (100, 20), t
    // = 0.25 gives frac 0.5 and the point (25, 40 + 5). From t = 1 on the arc is dropped.
    float frac = std::fmod(t * _jumps, 1.0f);
    if (t >= 1) frac = 0;
    float y = _height * 4 * frac * (1 - frac) + _delta.y * t;
    float x = _delta.x * t;
    _position.place(_target, Point(x, y));
}

} // namespace eng
