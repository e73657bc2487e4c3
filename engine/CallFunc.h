// Calls a function once when reached. A member-function form retains its target object until the
// action is destroyed, so the call cannot reach a deleted object.
#pragma once

#include "engine/ActionInstant.h"

#include <functional>

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    template <typename T> static CallFunc* create(T* target, void (T::*selector)()) {
        CallFunc* action = create([target, selector] { (target->*selector)(); });
        action->keepAlive(target);
        return action;
    }
    ~CallFunc() override;

    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    void keepAlive(Ref* object) { setRef(_retained, object); }

    std::function<void()> _function;
    Ref* _retained = nullptr;
};

} // namespace eng
