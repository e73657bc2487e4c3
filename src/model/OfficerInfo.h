// One row of the officer rank sheet: what a rank unlocks and the two wage amounts it pays.
// A plain value; an empty row (all 0) stands for "no such rank".
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct OfficerInfo {
    int lv = 0;
    std::string name;
    int soldier_science_lv = 0;
    int equipment_enhanced_lv = 0;
    int need_boom = 0;
    std::vector<int> open_chapter;
    int wage1 = 0;
    int wage2 = 0;
};

} // namespace Korvane
