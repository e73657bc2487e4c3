// One member of the player's team: place, user, name and the general and soldier he brings.
#pragma once

#include <string>

namespace Korvane {

struct YangSanCropInfo {
    int pos = 0;
    int uid = 0;
    std::string name;
    int g_id = 0;
    int g_pos = 0;
    int g_lv = 0;
    int s_id = 0;
    int war_score = 0;
    int is_user = 0;
};

} // namespace Korvane
