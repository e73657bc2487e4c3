/*
 * Builds an autoreleased waiting action, so a caller keeping it must retain it.
 */
#include "engine/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

} // namespace eng
