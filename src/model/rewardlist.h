// The rewards of one battle of a sweep, by its 1-based battle number.
#pragma once

#include "model/reward.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct rewardlist {
    int32_t battle = 0;
    std::vector<reward> rewards;
};

} // namespace Korvane
