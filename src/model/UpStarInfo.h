// One row of `equipment_up_star`: one star step of an equipment type and quality.
#pragma once

#include "model/ExpendInfo.h"

#include <vector>

namespace Korvane {

struct UpStarInfo {
    int id = 0;
    int type = 0;
    int quality = 0;
    int lv = 0;
    std::vector<ExpendInfo> expend;
    int rate = 0;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int three = 0;
    int skill_atk = 0;
    int skill_dfd = 0;

    // The row's gain for its own type: attack for 6-8, defense 9, hp 10, three 11-13, skill_atk 14,
    // skill_dfd 16; 0 for any other type.
    int value() const {
        if (type >= 6 && type <= 8) return attack;
        if (type == 9) return defense;
        if (type == 10) return hp;
        if (type >= 11 && type <= 13) return three;
        if (type == 14) return skill_atk;
        if (type == 16) return skill_dfd;
        return 0;
    }
};

} // namespace Korvane
