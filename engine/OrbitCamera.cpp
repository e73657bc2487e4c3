/*
 * Moves the target's camera by linear interpolation of three spherical values. The starts and
 * differences are stored at creation, and each update computes the camera from them and t alone,
 * so no error builds up between frames.
 */
#include "engine/OrbitCamera.h"

#include "engine/Camera.h"

namespace eng {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    OrbitCamera* action = new OrbitCamera();
    action->initWithDuration(duration);
    action->_radius = radius;
    action->_deltaRadius = deltaRadius;
    action->_angleZ = angleZ;
    action->_deltaAngleZ = deltaAngleZ;
    action->_angleX = angleX;
    action->_deltaAngleX = deltaAngleX;
    action->autorelease();
    return action;
}

OrbitCamera* OrbitCamera::clone() const {
    return create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Puts the camera at its start values at once, without waiting for the first timed step.
    update(0);
}

void OrbitCamera::update(float t) {
    if (!_target) return;
    // Radius 10 with a difference of 4 gives 12 at t = 0.5.
    _target->getCamera()->setSpherical(_radius + _deltaRadius * t, _angleZ + _deltaAngleZ * t,
                                       _angleX + _deltaAngleX * t);
}

} // namespace eng
