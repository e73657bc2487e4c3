// One row of `reward_list`: a reward group id and its parts.
#pragma once

#include "model/RewardInfo.h"

#include <vector>

namespace Korvane {

struct RewardGroupInfo {
    int id = 0;
    std::vector<RewardInfo> rewards;
};

} // namespace Korvane
