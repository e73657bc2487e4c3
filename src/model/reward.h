// One reward line of a battle report: the item type (as an ItemInfo type), its id and the count.
#pragma once

#include <cstdint>

namespace Korvane {

struct reward {
    int32_t type = 0;
    int32_t id = 0;
    int32_t num = 0;
};

} // namespace Korvane
