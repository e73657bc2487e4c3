// One row of the sign-in gift bags as the quest lookups give it. A plain value.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct SignInGiftBagInfo {
    int id = 0;
    std::string name;
    int count = 0;
    // Reward items, each type, id, count.
    std::vector<std::vector<int>> items;
};

} // namespace Korvane
