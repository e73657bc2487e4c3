// One row of `tactical_lv`. All zeros stands for a missing row.
#pragma once

namespace Korvane {

struct TacticalLvInfo {
    int id = 0;
    int lv = 0;
    int quality = 0;
    int up_need_exp = 0;
};

} // namespace Korvane
