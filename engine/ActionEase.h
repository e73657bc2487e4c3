// The base of easing actions: runs an inner interval action over the same duration with its
// progress reshaped by `ease`.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return _inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;
    void prefetchParts(int depth) const override { prefetchPart(_inner, depth); }
    bool callsOut() const override { return _inner && _inner->callsOut(); }
    // The reshaped progress.
    virtual float ease(float t) const = 0;

protected:
    ActionInterval* _inner = nullptr; // retained
};

} // namespace eng
