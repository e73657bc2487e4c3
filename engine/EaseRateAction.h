// An easing with a rate (the power of the curve).
#pragma once

#include "engine/ActionEase.h"

namespace eng {

class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate) {
        _rate = rate;
        return ActionEase::initWithAction(action);
    }
    float getRate() const { return _rate; }

protected:
    float _rate = 2;
};

} // namespace eng
