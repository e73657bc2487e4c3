/*
 * Turns its own progress into a number of rounds, ends each round that has been passed and gives
 * the remainder to the current one, with _total counting the rounds ended.
 */
#include "engine/Repeat.h"

namespace eng {

namespace {
// Rounding may leave a boundary just short: 1.9999995 still counts as 2 rounds.
constexpr double kTimeSlack = 1e-6;
} // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    Repeat* repeat = new Repeat();
    repeat->initWithAction(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    clearRef(_inner);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    setRef(_inner, action);
    _times = times;
    ActionInterval::initWithDuration(action->getDuration() * times);
    return true;
}

Repeat* Repeat::clone() const {
    return _inner ? create(_inner->clone(), _times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _inner ? _inner->reverse() : nullptr;
    return r ? create(r, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _total = 0;
    if (_inner && _times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action.
    if (_inner && _total < _times) _inner->stop();
    ActionInterval::stop();
}

void Repeat::cancel() {
    ActionInterval::cancel();
    if (_inner) _inner->cancel();
}

void Repeat::update(float t) {
    if (!_inner) return;
    double progress = t >= 1 ? _times : static_cast<double>(t) * _times;
    // With 3 times and t going from 0.3 to 0.7, progress goes from 0.9 to 2.1: two rounds end here
    // and the third gets 0.1.
    while (_total < _times && progress + kTimeSlack >= _total + 1.0) {
        _inner->update(1);
        if (isCancelled()) return;
        _inner->stop();
        ++_total;
        if (_total < _times) _inner->startWithTarget(_target);
    }
    if (_total < _times) _inner->update(static_cast<float>(progress - _total));
}

} // namespace eng
