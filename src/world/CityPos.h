// One city's places on the world map as "world_pos.xml" gives them: the button, its area picture and
// its name label, in the file's doubled coordinates. A plain record.
#pragma once

#include "engine/Geometry.h"

namespace Korvane {

struct CityPos {
    int id = 0;
    // Picture number of the city button ("城池%d_up.png").
    int type = 0;
    eng::Point pos;
    eng::Point apos;
    eng::Point lpos;
};

} // namespace Korvane
