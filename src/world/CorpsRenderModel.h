// A corps entry of the world map as the corps tip shows it: a player's corps (corps id set, his name
// and prestige) or a city's own one (its name and level). Plain values.
#pragma once

#include <string>

namespace Korvane {

struct CorpsRenderModel {
    int id = 0;
    // 0 for an entry that is no player's corps; then altId is asked for.
    int corpsId = 0;
    int altId = 0;
    std::string playerName;
    int prestige = 0;
    std::string name;
    int level = 0;
};

} // namespace Korvane
