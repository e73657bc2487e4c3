/*
 * Notes the target's rotation at the start and sets each later angle from it, so rounding errors
 * do not add up from frame to frame.
 */
#include "engine/RotateBy.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* action = new RotateBy();
    action->initWithDuration(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    _angle = degrees;
    return true;
}

RotateBy* RotateBy::clone() const {
    return create(_duration, _angle);
}
RotateBy* RotateBy::reverse() const {
    return create(_duration, -_angle);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target->getRotation();
}

void RotateBy::update(float t) {
    // From 30 degrees with an angle of 90, t = 0.5 gives 75.
    if (_target) _target->setRotation(_startAngle + _angle * t);
}

} // namespace eng
