/*
 * Creates the autoreleased action, offers Show as its opposite and switches the target's
 * visibility off.
 */
#include "engine/Hide.h"
#include "engine/Show.h"

namespace eng {

Hide* Hide::create() {
    Hide* action = new Hide();
    action->autorelease();
    return action;
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::execute() {
    // Without a target this does nothing.
    if (_target) _target->setVisible(false);
}

} // namespace eng
