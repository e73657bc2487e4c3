// One entrant's place in a contest bracket, by value. pos is slot × 10 + side (slot 1 to 16, side 0
// or 1): codes up to 81 lie in the upper half, codes from 90 in the lower half.
#pragma once

#include <string>

namespace Korvane {

struct MatchInfo {
    int id = 0;
    std::string name; // decoded for display
    int pos = 0;
    int result = 0;
    int rank = 0; // 1 champion, 2 finalist, 4, 8, 16 or 32
    int officer = 0;
    int bet_num = 0;
};

} // namespace Korvane
