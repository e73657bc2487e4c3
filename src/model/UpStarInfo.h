// One row of `equipment_up_star`: one star step of an equipment type and quality.
#pragma once

#include "model/ExpendInfo.h"
#include "model/SheetRows.h"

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

    // The row's gain for its own type (statOfType); 0 for a type without a base attribute.
    int value() const { return statOfType(type, *this); }
};

} // namespace Korvane
