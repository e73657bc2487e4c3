/*
 * Steps the inner action directly rather than by a duration of its own, and starts it again on the
 * same target each time a round is done.
 */
#include "engine/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* repeat = new RepeatForever();
    repeat->initWithAction(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    clearRef(_inner);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    setRef(_inner, action);
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return _inner ? create(_inner->clone()) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = _inner ? _inner->reverse() : nullptr;
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::cancel() {
    ActionInterval::cancel();
    if (_inner) _inner->cancel();
}

void RepeatForever::step(float dt) {
    if (!_inner) return;
    _inner->step(dt);
    // Stepping the inner action may lead to this one being cancelled, and then no new round may
    // start.
    if (isCancelled() || !_inner->isDone()) return;
    // Read before the restart, as it belongs to the finished round: 1.3 s elapsed of a 1 s action
    // carries 0.3 s. One call starts at most one new round.
    double carry = static_cast<double>(_inner->getElapsed()) - _inner->getDuration();
    _inner->startWithTarget(_target);
    // A round of no length waits for the next frame rather than spinning.
    if (_inner->getDuration() <= 0) return;
    _inner->step(0);
    if (carry > 0) _inner->step(static_cast<float>(carry));
}

} // namespace eng
