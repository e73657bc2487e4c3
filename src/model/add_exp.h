// The experience one general gained in a battle report.
#pragma once

#include <cstdint>

namespace Korvane {

struct add_exp {
    int32_t g_id = 0;
    int32_t exp = 0;
};

} // namespace Korvane
