// Starts and ends slowly: each half follows the power curve of the rate.
#pragma once

#include "engine/EaseRateAction.h"

namespace eng {

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

} // namespace eng
