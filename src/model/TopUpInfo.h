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
    // The entry's third and sixth values, which no screen reads, and the pack type.
    int value3 = 0;
    int type = 0;
    int value6 = 0;
    // A general the pack gives besides its rewards; 0 when none.
    int generalId = 0;
    // The worth shown in the bitmap font.
    int value = 0;
};

} // namespace Korvane
