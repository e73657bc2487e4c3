// The outcome of one of the attacker's armies in a battle report.
#pragma once

#include <cstdint>

namespace Korvane {

struct result_army {
    int32_t id = 0;
    int32_t g_id = 0;
    int32_t g_dead = 0;
    int32_t g_hp = 0;
    int32_t kill = 0;
    int32_t lose = 0;
    int32_t num = 0;
};

} // namespace Korvane
