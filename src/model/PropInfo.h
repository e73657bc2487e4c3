// The static row of one prop (configuration table `prop_list`). A plain value; id 0 means no row.
#pragma once

#include <string>

namespace Korvane {

struct PropInfo {
    int id = 0;
    std::string name;
    std::string pic;
    std::string desc;
    int type = 0;
    int func = 0;
    std::string effect_value;
    int end_time = 0;
    int end_time_type = 0;
    int lv = 0;
    int need_lv = 0;
    int quality = 0;
    bool is_over = false;
    int over_max = 0;
    int effective_time = 0;
    int time_type = 0;
    int price = 0;
    // The two numbers of get_s_id, second first.
    int get_s_id2 = 0;
    int get_s_id1 = 0;
};

} // namespace Korvane
