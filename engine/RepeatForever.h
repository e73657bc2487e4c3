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
    void prefetchParts(int depth) const override {
        if (!_inner) return;
        if (depth <= 0) {
            __builtin_prefetch(_inner);
            __builtin_prefetch(reinterpret_cast<const char*>(_inner) + 64);
        } else {
            _inner->prefetchParts(depth - 1);
        }
    }
    bool callsOut() const override { return _inner && _inner->callsOut(); }

private:
    ActionInterval* _inner = nullptr; // retained
};

} // namespace eng
