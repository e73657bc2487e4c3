// An action with a duration in seconds: the common base of interval and instant actions.
#pragma once

#include "engine/Action.h"

namespace eng {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration < 0 ? 0 : duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;
    FiniteTimeAction(const FiniteTimeAction& other) = default;

    float _duration = 0;
};

} // namespace eng
