// The team the player is in: ids, leader, times, whether it fought, and its members in order.
#pragma once

#include "model/YangSanCropInfo.h"

#include <string>
#include <vector>

namespace Korvane {

struct YangSanTeamMore {
    int id = 0;
    std::string t_id;
    int leader = 0;
    int add_time = 0;
    int report_time = 0;
    int is_war = 0;
    std::vector<YangSanCropInfo> members;
};

} // namespace Korvane
