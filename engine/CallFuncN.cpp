/*
 * Passes the action's current target to the stored function, if any.
 */
#include "engine/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    CallFuncN* action = new CallFuncN();
    action->_function = function;
    action->autorelease();
    return action;
}

CallFuncN::~CallFuncN() {
    clearRef(_retained);
}

// The copied function may hold a raw object pointer, so the copy retains that object too.
CallFuncN* CallFuncN::clone() const {
    CallFuncN* copy = create(_function);
    copy->keepAlive(_retained);
    return copy;
}

void CallFuncN::execute() {
    if (_function) _function(_target);
}

} // namespace eng
