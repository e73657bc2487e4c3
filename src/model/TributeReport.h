// One tribute report: the player's escort result (kind 1) or a robbery (kind 2), with who robbed
// whom and the loot. A plain value kept by the ship model.
#pragma once

#include <string>

namespace Korvane {

struct TributeReport {
    int kind = 0;
    int uid = 0;
    int dfdUid = 0;
    std::string name;
    std::string dfdName;
    int shown = 1;
    int coin = 0;
    int prestige = 0;
    int shipTypeId = 0;
};

} // namespace Korvane
