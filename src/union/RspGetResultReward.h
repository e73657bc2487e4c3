// A participant's reward: the items, the placing reached (1, 2, 4, 8, 16 or 32) and the prestige
// granted. Missing members read as 0 or empty.
#pragma once

#include "model/ItemInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetResultReward {
    std::vector<ItemInfo> reward;
    int rank = 0;
    int get_prestige = 0;

    void decode(const eng::Dictionary* member);
};

} // namespace Korvane
