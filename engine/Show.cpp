/*
 * An instant action whose effect is one setVisible(true), skipped without a target; its reverse is
 * a Hide.
 */
#include "engine/Show.h"
#include "engine/Hide.h"

namespace eng {

Show* Show::create() {
    Show* action = new Show();
    action->autorelease();
    return action;
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::execute() {
    if (_target) _target->setVisible(true);
}

} // namespace eng
