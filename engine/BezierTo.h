// Moves the target along a cubic Bézier curve whose control points and end are in the parent's
// space.
#pragma once

#include "engine/BezierBy.h"

namespace eng {

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    BezierConfig _absolute;
};

} // namespace eng
