// Swings the target's camera round it: radius, zenith and azimuth (degrees) from a start by a
// difference over the duration. The headless draw pass does not project, so the effect is the
// camera state that tests read.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);

    OrbitCamera* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _radius = 0, _deltaRadius = 0;
    float _angleZ = 0, _deltaAngleZ = 0;
    float _angleX = 0, _deltaAngleX = 0;
};

} // namespace eng
