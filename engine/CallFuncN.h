// Calls a function with the action's target node once when reached. A member-function form retains
// its target object until the action is destroyed.
#pragma once

#include "engine/ActionInstant.h"

#include <functional>

namespace eng {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    template <typename T> static CallFuncN* create(T* target, void (T::*selector)(Node*)) {
        CallFuncN* action = create([target, selector](Node* node) { (target->*selector)(node); });
        action->keepAlive(target);
        return action;
    }
    ~CallFuncN() override;

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    void keepAlive(Ref* object) { setRef(_retained, object); }

    std::function<void(Node*)> _function;
    Ref* _retained = nullptr;
};

} // namespace eng
