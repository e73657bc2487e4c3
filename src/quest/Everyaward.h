// One chest tier of the daily activity: the points it needs and its reward text ("type:id:count"
// joined by "|"). Its chest slot is (id - 1) mod 3 and its picture level ((id - 1) mod 15) / 3 + 1.
// A plain value.
#pragma once

#include <string>

namespace Korvane {

struct Everyaward {
    int id = 0;
    int need = 0;
    std::string reward;
    bool claimed = false;

    int slot() const { return ((id - 1) % 3 + 3) % 3; }
    int level() const { return ((id - 1) % 15 + 15) % 15 / 3 + 1; }
};

} // namespace Korvane
