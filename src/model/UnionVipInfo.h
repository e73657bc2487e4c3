// One row of the union signet sheet (union_vip_list): experience needed, the items each member
// receives, extra member places and the signet's picture. A plain value; level 0 means no row.
#pragma once

#include "model/ItemInfo.h"

#include <string>
#include <vector>

namespace Korvane {

struct UnionVipInfo {
    int lv = 0;
    int need_exp = 0;
    std::vector<ItemInfo> get_info;
    int add_mem = 0;
    std::string pic;
};

} // namespace Korvane
