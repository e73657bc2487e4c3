// One row of the home city level sheet. A plain value; an empty row (all 0) stands for "no such level".
#pragma once

#include <string>

namespace Korvane {

struct VillageLvInfo {
    std::string need;
    int id = 0;
    int lv = 0;
    std::string name;
    int need_officer = 0;
    int max_g_num = 0;
    int gold_to_coin = 0;
    int gold_to_boom = 0;
};

} // namespace Korvane
