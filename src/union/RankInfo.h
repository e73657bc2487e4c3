// One row of a contest's support ranking, by value: the entrant, its supporters and its 1-based
// place in the reply.
#pragma once

#include <string>

namespace Korvane {

struct RankInfo {
    int id = 0;
    std::string name; // as sent; decoded when shown
    int num = 0;
    int index = 0;
};

} // namespace Korvane
