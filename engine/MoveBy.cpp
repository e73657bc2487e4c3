/*
 * Moves a target by a growing share of a fixed distance. startWithTarget notes where it stands,
 * and each update hands the share to the StackedPosition.
 */
#include "engine/MoveBy.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const {
    return create(_duration, _delta);
}
MoveBy* MoveBy::reverse() const {
    return create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _position.start(target->getPosition());
}

void MoveBy::update(float t) {
    if (!_target) return;
    // At t 0.25 a delta of (100, 0) gives an offset of (25, 0).
    _position.place(_target, _delta * t);
}

} // namespace eng
