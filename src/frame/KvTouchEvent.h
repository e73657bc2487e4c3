// One touch as a responder sees it: scene coordinates, the same relative to the receiving node's
// screen origin (recomputed for each responder while the event bubbles), and the time in seconds.
#pragma once

#include "engine/Event.h"
#include "engine/Geometry.h"

namespace Korvane {

class KvTouchEvent : public eng::Event {
public:
    const eng::Point& getLocation() const { return m_location; }
    const eng::Point& getPreviousLocation() const { return m_previousLocation; }
    const eng::Point& getPreviousLocationInNode() const { return m_previousLocationInNode; }
    const eng::Point& getLocationInNode() const { return m_locationInNode; }
    double getTime() const { return m_time; }

    eng::Point m_location;
    eng::Point m_previousLocation;
    eng::Point m_previousLocationInNode;
    eng::Point m_locationInNode;
    double m_time = 0;
};

} // namespace Korvane
