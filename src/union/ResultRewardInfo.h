// One row of the union contest's result reward table: its id, description and items.
#pragma once

#include "model/ItemInfo.h"

#include <string>
#include <vector>

namespace Korvane {

struct ResultRewardInfo {
    int id = 0;
    std::string desc;
    std::vector<ItemInfo> items;
};

} // namespace Korvane
