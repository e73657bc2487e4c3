// One reward line of a stage, an event or a gift pack: what it is (type and id), how much, and the
// name and picture the screens show, which the stage tip looks up. A plain value.
#pragma once

#include <string>

namespace Korvane {

struct StageAward {
    std::string name;
    std::string pic;
    int id = 0;
    // 1 resource, 3 prop, 5 soldier-soul prop, 13 prestige (also experience lines that bring
    // their own name and picture).
    int type = 0;
    // The reward-list row the line was read from; 0 when none.
    int source = 0;
    int num = 0;
    // What the sweep has added of this line so far.
    int gained = 0;
};

} // namespace Korvane
