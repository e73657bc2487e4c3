// One top-up reward pack as the top-up screen shows it. A plain value.
#pragma once

#include "model/StageAward.h"

#include <string>
#include <vector>

namespace Korvane {

struct TopUpInfo {
    int order = 0;
    int propId = 0;
    std::string name;
    std::string pic;
    std::vector<StageAward> rewards;
    bool received = false;
    // The pack can be claimed once the player's VIP money reaches it.
    int needTopUp = 0;
    // The numbers the top-up screen shows: the entry's third value, the pack type, and the
    // entry's sixth, seventh and eighth values.
    int value3 = 0;
    int type = 0;
    int value6 = 0;
    int value7 = 0;
    int value8 = 0;
};

} // namespace Korvane
