// One daily errand as the daily activity window keeps it. A plain value; counts and ids are full
// integers so no server value is cut.
#pragma once

#include <string>

namespace Korvane {

struct Everyday {
    int id = 0;
    std::string name;
    int maxNum = 0;
    int doneNum = 0;
    // Activity points one completion adds.
    int points = 0;
    // The Goto code its button opens.
    int func = 0;
};

} // namespace Korvane
