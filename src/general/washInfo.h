// One price choice of the cultivation page: its name and its price in coin or in gold (the other 0).
#pragma once

#include <string>

namespace Korvane {

struct washInfo {
    std::string name;
    int coin = 0;
    int gold = 0;
};

} // namespace Korvane
