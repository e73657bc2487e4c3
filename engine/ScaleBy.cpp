/*
 * Reuses the fields and update() of ScaleTo, but reads the end scales as factors and replaces the
 * deltas when started.
 */
#include "engine/ScaleBy.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const {
    return create(_duration, _endScaleX, _endScaleY);
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse.
    if (_endScaleX == 0 || _endScaleY == 0) return nullptr;
    return create(_duration, 1 / _endScaleX, 1 / _endScaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // From a scale of 2, a factor of 3 gives a delta of 4 and ends at 6.
    _deltaX = _startScaleX * _endScaleX - _startScaleX;
    _deltaY = _startScaleY * _endScaleY - _startScaleY;
}

} // namespace eng
