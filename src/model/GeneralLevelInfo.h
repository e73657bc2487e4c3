// One row of the level sheet `general_up_exp`. An all-zero record stands for a missing row.
#pragma once

namespace Korvane {

struct GeneralLevelInfo {
    int lv = 0;
    int exp = 0;
    int soldier_num = 0;
    int tactical_num = 0;
};

} // namespace Korvane
