// An action that runs over a duration and maps elapsed time to progress t in [0, 1] for `update`.
// Game code subclasses it: override startWithTarget (call the base first), update, clone, reverse.
//
// Timing rule: the first step after the action starts sees no time. It applies progress 0, so the
// target shows the start state in the frame the action was run; each later step adds its dt. At 60
// frames per second an action of 0.3 s therefore finishes on its 19th step. A zero-duration action
// applies progress 1 and finishes on its first step.
//
// An interval action sets properties of its target and calls out to nothing; a subclass whose update
// may run game code that removes the target overrides callsOut.
#pragma once

#include "engine/FiniteTimeAction.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    bool isDone() const override;
    bool callsOut() const override { return false; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // Seconds since the start, as counted by the steps.
    float getElapsed() const { return static_cast<float>(_elapsed); }
    bool isFirstTick() const { return _firstTick; }

protected:
    ActionInterval() = default;
    ActionInterval(const ActionInterval& other);

    double _elapsed = 0;
};

} // namespace eng
