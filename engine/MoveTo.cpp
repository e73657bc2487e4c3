/*
 * Turns a move to a fixed point into a MoveBy, whose update does the moving.
 */
#include "engine/MoveTo.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    ActionInterval::initWithDuration(duration);
    _endPosition = position;
    return true;
}

MoveTo* MoveTo::clone() const {
    return create(_duration, _endPosition);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at start, not at creation: from (30, 10) to (100, 50) is (70, 40).
    _delta = _endPosition - target->getPosition();
}

} // namespace eng
