// One row of the arena's day rewards ("sports_reward"): the ranks it covers (an end below the start
// has no upper bound), its rewards and its kind (1 the day ranking). A plain value.
#pragma once

#include "model/ItemInfo.h"

#include <vector>

namespace Korvane {

struct SPRewardInfo {
    int start = 0;
    int end = 0;
    std::vector<ItemInfo> rewards;
    int type = 0;
};

} // namespace Korvane
