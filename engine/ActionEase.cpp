/*
 * Wraps a retained inner action, passing on start, stop and cancel, and drives it through update
 * with eased progress.
 */
#include "engine/ActionEase.h"

namespace eng {

ActionEase::~ActionEase() {
    clearRef(_inner);
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    ActionInterval::initWithDuration(action->getDuration());
    setRef(_inner, action);
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::cancel() {
    ActionInterval::cancel();
    if (_inner) _inner->cancel();
}

void ActionEase::update(float t) {
    // Bypasses the inner action's step, so its own elapsed time stays at zero.
    if (_inner) _inner->update(ease(t));
}

} // namespace eng
