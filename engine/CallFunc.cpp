/*
 * Runs the stored function, if any, when the action executes.
 */
#include "engine/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(const std::function<void()>& function) {
    CallFunc* action = new CallFunc();
    action->_function = function;
    action->autorelease();
    return action;
}

CallFunc::~CallFunc() {
    clearRef(_retained);
}

// The copied function may hold a raw target pointer, so the copy retains the target too.
CallFunc* CallFunc::clone() const {
    CallFunc* copy = create(_function);
    copy->keepAlive(_retained);
    return copy;
}

void CallFunc::execute() {
    if (_function) _function();
}

} // namespace eng
