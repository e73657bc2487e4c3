// Starts slowly: progress t to the power of the rate.
#pragma once

#include "engine/EaseRateAction.h"

namespace eng {

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

} // namespace eng
