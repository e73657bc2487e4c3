/*
 * Builds the autoreleased action, and on execute() removes the target if there still is one.
 */
#include "engine/RemoveSelf.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = new RemoveSelf();
    action->_cleanup = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::execute() {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

} // namespace eng
