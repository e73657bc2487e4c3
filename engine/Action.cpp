/*
 * Starting binds the target and clears an earlier cancel; stopping unbinds it.
 */
#include "engine/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _cancelled = false;
}

void Action::stop() {
    _target = nullptr;
}

} // namespace eng
