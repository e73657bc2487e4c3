// One side of a contest match: its id and name.
#pragma once

#include <string>

namespace Korvane {

struct MInfo {
    int id = 0;
    std::string name;
};

} // namespace Korvane
