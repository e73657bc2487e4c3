// Turns the target to an angle in degrees (clockwise) the short way round.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _endAngle = 0;
    float _startAngle = 0;
    float _delta = 0;
};

} // namespace eng
