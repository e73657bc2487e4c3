// Moves the target along a cubic Bézier curve from where it is, with the control points and the end
// given relative to the start. Stacks with other moves like MoveBy.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/StackedPosition.h"

namespace eng {

struct BezierConfig {
    Point endPosition;
    Point controlPoint1;
    Point controlPoint2;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // The point at t of the curve a, b, c, d.
    static float bezierAt(float a, float b, float c, float d, float t);

protected:
    BezierConfig _config;
    StackedPosition _position;
};

} // namespace eng
