// One top-up reward pack as the top-up screen shows it. A plain value.
#pragma once

#include <string>

namespace Korvane {

struct TopUpInfo {
    int order = 0;
    int propId = 0;
    std::string name;
    std::string pic;
    bool received = false;
    // The pack can be claimed once the player's VIP money reaches it.
    int needTopUp = 0;
};

} // namespace Korvane
