// Runs an interval action again and again until it is stopped; time left over at the end of one
// round is carried into the next.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return _inner; }

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    void cancel() override;
    void prefetchParts(int depth) const override { prefetchPart(_inner, depth); }
    bool callsOut() const override { return _inner && _inner->callsOut(); }

private:
    ActionInterval* _inner = nullptr; // retained
};

} // namespace eng
