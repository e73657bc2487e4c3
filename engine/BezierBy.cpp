/*
 * Moves a node along a cubic curve given as offsets from its position at the start.
 * startWithTarget hands that position to _position, and update works out the offset for each axis
 * and has _position place the node.
 */
#include "engine/BezierBy.h"

namespace eng {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    BezierBy* action = new BezierBy();
    action->initWithDuration(duration, config);
    action->autorelease();
    return action;
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    _config = config;
    return true;
}

BezierBy* BezierBy::clone() const {
    return create(_duration, _config);
}

// Runs the same curve backwards, measured from the old end, so the control points swap. On one
// axis, controls 2 and 6 with end 10 become controls -4 and -8 with end -10.
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -_config.endPosition;
    r.controlPoint1 = _config.controlPoint2 - _config.endPosition;
    r.controlPoint2 = _config.controlPoint1 - _config.endPosition;
    return create(_duration, r);
}

float BezierBy::bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _position.start(target->getPosition());
}

void BezierBy::update(float t) {
    if (!_target) return;
    float x = bezierAt(0, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t);
    float y = bezierAt(0, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t);
    _position.place(_target, Point(x, y));
}

} // namespace eng
