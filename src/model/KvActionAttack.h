// The attack of one action in a battle report round: the target cell, three numbers and two bytes
// that only the playback interprets.
#pragma once

#include <cstdint>

namespace Korvane {

struct KvActionAttack {
    uint8_t first = 0;
    uint8_t second = 0;
    int32_t numbers[3] = {0, 0, 0};
    uint8_t bytes[2] = {0, 0};
};

} // namespace Korvane
