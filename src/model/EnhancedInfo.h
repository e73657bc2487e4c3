// One row of `equipment_enhanced_list`: one enhancement step of an equipment type. The expend
// column "a:b:c" is kept as its second, first and third numbers; the third is the step's coin cost.
#pragma once

namespace Korvane {

struct EnhancedInfo {
    int id = 0;
    int type = 0;
    int lv = 0;
    int need_officer = 0;
    int expend_second = 0;
    int expend_first = 0;
    int expend_coin = 0;
    int rate = 0;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int three = 0;
    int skill_atk = 0;
    int skill_dfd = 0;
};

} // namespace Korvane
