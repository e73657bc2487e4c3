// Runs an action a number of times in a row; its duration is the action's times the count.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    bool initWithAction(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    bool isDone() const override { return _total >= _times; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;
    bool callsOut() const override { return _inner && _inner->callsOut(); }

private:
    FiniteTimeAction* _inner = nullptr; // retained
    unsigned _times = 1;
    unsigned _total = 0;
};

} // namespace eng
