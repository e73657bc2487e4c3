// Turns the target by an angle in degrees (clockwise) over the duration.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _angle = 0;
    float _startAngle = 0;
};

} // namespace eng
