/*
 * Works out a signed turn when started, then applies a share of it on each update.
 */
#include "engine/RotateTo.h"

#include <cmath>

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* action = new RotateTo();
    action->initWithDuration(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    _endAngle = degrees;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(_duration, _endAngle);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = std::fmod(target->getRotation(), 360.0f);
    _delta = _endAngle - _startAngle;
    // From 10 to 350 the difference of 340 becomes -20, so the turn ends at -10, the same
    // direction as 350.
    if (_delta > 180) _delta -= 360;
    if (_delta < -180) _delta += 360;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_startAngle + _delta * t);
}

} // namespace eng
