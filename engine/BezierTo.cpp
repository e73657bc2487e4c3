/*
 * Rewrites absolute curve points as the offsets BezierBy runs on, at each start, from where the
 * target then stands. _absolute stays unchanged, so clones and restarts do not inherit offsets
 * from an earlier start.
 */
#include "engine/BezierTo.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    BezierTo* action = new BezierTo();
    action->initWithDuration(duration, config);
    action->_absolute = config;
    action->autorelease();
    return action;
}

BezierTo* BezierTo::clone() const {
    return create(_duration, _absolute);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Point start = target->getPosition();
    _config.endPosition = _absolute.endPosition - start;
    _config.controlPoint1 = _absolute.controlPoint1 - start;
    _config.controlPoint2 = _absolute.controlPoint2 - start;
}

} // namespace eng
