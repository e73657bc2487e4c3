// One reward line of a stage, an event or a gift pack: what it is (type and id), how much, and the
// name and picture the screens show, which the stage tip looks up. A plain value.
#pragma once

#include <string>

namespace Korvane {

struct StageAward {
    std::string name;
    std::string pic;
    int id = 0;
    // 1 resource, 3 prop, 5 soldier soul, 13 prestige.
    int type = 0;
    int num = 0;
    int value1 = 0;
    int value2 = 0;
};

} // namespace Korvane
