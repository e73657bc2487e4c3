// The exchange offer of the gold-to-coin window, as the replies of the offer and exchange commands
// carry it. A plain value.
#pragma once

#include "model/ClampedInt.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetGoldToCoin {
    int need_gold = 0;
    int can_get_coin = 0;
    int can_get_boom = 0;
    int get_num = 0;
    int max_num = 0;

    // Reads the members of a reply block; a missing or non-numeric member reads as 0. False for a
    // null block.
    bool decode(const eng::Dictionary* block);
    int remaining() const { return clampToInt(static_cast<long long>(max_num) - get_num); }
};

} // namespace Korvane
