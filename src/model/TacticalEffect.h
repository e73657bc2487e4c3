// One effect of an owned tactic: its id and value from the reply, then the `effect` row's id, name
// and value type; the last two fields are left for the altar.
#pragma once

#include <string>

namespace Korvane {

struct TacticalEffect {
    int effectId = 0;
    int value = 0;
    int rowId = 0;
    std::string name;
    int value_type = 0;
    std::string text;
    int number = 0;
};

} // namespace Korvane
