// One row of the union donation sheet (union_vip_prop): the signet level and gold a donation needs
// and the prestige and union experience it adds. A plain value; all zero means no row.
#pragma once

namespace Korvane {

struct UnionVipPropInfo {
    int id = 0;
    int need_vip_lv = 0;
    int need_gold = 0;
    int add_prestige = 0;
    int add_exp = 0;
};

} // namespace Korvane
