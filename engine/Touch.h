// One finger on the screen, in design points with the origin at the bottom-left. Made by the
// touch dispatcher when the finger goes down and kept until it is lifted or cancelled.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    int getID() const { return _id; }
    Point getLocation() const { return _location; }
    Point getPreviousLocation() const { return _previousLocation; }
    Point getStartLocation() const { return _startLocation; }
    Point getDelta() const { return _location - _previousLocation; }
    // The platform's time stamp in seconds, 0 when the event carried none.
    double getTimestamp() const { return _timestamp; }

    void start(int id, const Point& location, double timestamp) {
        _id = id;
        _location = _previousLocation = _startLocation = location;
        _timestamp = timestamp;
    }
    void moveTo(const Point& location, double timestamp) {
        _previousLocation = _location;
        _location = location;
        _timestamp = timestamp;
    }

private:
    int _id = 0;
    Point _location;
    Point _previousLocation;
    Point _startLocation;
    double _timestamp = 0;
};

} // namespace eng
