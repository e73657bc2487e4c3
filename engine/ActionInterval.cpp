#include "engine/ActionInterval.h"

#include <algorithm>

namespace eng {

namespace {
// Steps are floats: sums of them may fall a hair short of a duration they are meant to reach.
constexpr double kTimeSlack = 1e-6;
} // namespace

ActionInterval::ActionInterval(const ActionInterval& other) : FiniteTimeAction(other) {}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    _elapsed = 0;
    _firstTick = true;
    return true;
}

bool ActionInterval::isDone() const {
    return !_firstTick && _elapsed + kTimeSlack >= _duration;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    } else {
        _elapsed += dt;
    }
    float t = 1;
    if (_duration > 0 && _elapsed + kTimeSlack < _duration) {
        t = static_cast<float>(std::max(0.0, _elapsed / _duration));
    }
    update(t);
}

} // namespace eng
