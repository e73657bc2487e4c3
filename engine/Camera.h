// A node's camera: where the eye sits around the node, as a radius and two angles. The headless
// draw pass does not project through it; it is kept so that orbit animations have a state to move
// and tests can read it.
#pragma once

namespace eng {

class Camera {
public:
    // Degrees; zenith from the z axis, azimuth from the x axis.
    void setSpherical(float radius, float zenith, float azimuth) {
        _radius = radius;
        _zenith = zenith;
        _azimuth = azimuth;
        _dirty = true;
    }
    float getRadius() const { return _radius; }
    float getZenith() const { return _zenith; }
    float getAzimuth() const { return _azimuth; }
    bool isDirty() const { return _dirty; }
    void restore() {
        setSpherical(1, 0, 0);
        _dirty = false;
    }

private:
    float _radius = 1;
    float _zenith = 0;
    float _azimuth = 0;
    bool _dirty = false;
};

} // namespace eng
