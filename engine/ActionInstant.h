// An action that happens at once: its first step applies it and it is done.
#pragma once

#include "engine/FiniteTimeAction.h"

namespace eng {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        _done = false;
    }
    void step(float dt) override {
        (void)dt;
        update(1);
    }
    void update(float t) override {
        (void)t;
        if (_done) return;
        _done = true;
        execute();
    }
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() = default;
    ActionInstant(const ActionInstant& other) : FiniteTimeAction(other) {}
    // What the action does; runs once per start.
    virtual void execute() = 0;

private:
    bool _done = false;
};

} // namespace eng
