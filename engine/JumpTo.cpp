/*
 * Turns an end point into the relative move of JumpBy. The delta given at creation is only
 * provisional: startWithTarget replaces it with the distance from where the target then stands.
 */
#include "engine/JumpTo.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned jumps) {
    JumpTo* action = new JumpTo();
    action->initWithDuration(duration, position, height, jumps);
    action->_endPosition = position;
    action->autorelease();
    return action;
}

JumpTo* JumpTo::clone() const {
    return create(_duration, _endPosition, _height, _jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

} // namespace eng
