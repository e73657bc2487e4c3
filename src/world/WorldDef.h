// Fixed values of the world map: the tint of a city's area by country (0 none, 1 to 3).
#pragma once

#include "engine/Color.h"

namespace Korvane {

struct WorldDef {
    static const eng::Color3B AREA_COLOR[4];
};

} // namespace Korvane
