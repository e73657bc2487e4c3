// Ends slowly: progress t to the power of one over the rate.
#pragma once

#include "engine/EaseRateAction.h"

namespace eng {

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

} // namespace eng
