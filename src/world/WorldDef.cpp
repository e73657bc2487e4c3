// The country tints of the world map.
#include "world/WorldDef.h"

namespace Korvane {

const eng::Color3B WorldDef::AREA_COLOR[4] = {{180, 159, 97}, {123, 140, 59}, {180, 30, 35}, {26, 92, 171}};

} // namespace Korvane
