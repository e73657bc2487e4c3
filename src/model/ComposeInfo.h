// One row of `equipment_up_quality`: composing a piece of sheet id e_id into the piece c_e_id.
#pragma once

#include "model/ExpendInfo.h"

#include <vector>

namespace Korvane {

struct ComposeInfo {
    int e_id = 0;
    std::vector<ExpendInfo> expend;
    int need_quality = 0;
    int need_enhanced = 0;
    int add_num = 0;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int three = 0;
    int skill_atk = 0;
    int skill_dfd = 0;
    int c_e_id = 0;
};

} // namespace Korvane
