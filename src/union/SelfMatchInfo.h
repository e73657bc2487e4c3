// One match of the player's own union in the contest, by value. rank is the stage of the match:
// 64, 32, 16, 8, 4, 2 or 1, or 65; a_id 0 means the match had no opponent.
#pragma once

#include <string>

namespace Korvane {

struct SelfMatchInfo {
    int id = 0;
    std::string name; // decoded for display
    int a_id = 0;
    std::string a_name; // decoded for display
    int result = 0;     // 1 won, 0 lost
    int rank = 0;
    int num = 0;
    bool decided = false;
};

} // namespace Korvane
