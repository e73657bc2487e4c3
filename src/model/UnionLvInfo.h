// One row of the union level sheet (union_lv_list): experience needed, member limit and the buffs
// of that level as (effect id, value) pairs. A plain value; level 0 means no row.
#pragma once

#include <utility>
#include <vector>

namespace Korvane {

struct UnionLvInfo {
    int lv = 0;
    int need_exp = 0;
    std::vector<std::pair<int, int>> add_buff;
    int member_num = 0;
};

} // namespace Korvane
