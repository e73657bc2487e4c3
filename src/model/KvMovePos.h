// One step of a unit's move in a battle report round: two grid coordinates in the order sent.
#pragma once

#include <cstdint>

namespace Korvane {

struct KvMovePos {
    uint8_t first = 0;
    uint8_t second = 0;
};

} // namespace Korvane
