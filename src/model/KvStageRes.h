// One row of the stage sheet `stage_list`.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct KvStageRes {
    int id = 0;
    int c_id = 0;
    std::string name;
    int bg_id = 0;
    std::string desc;
    int war_score = 0;
    // The stage that must be cleared first.
    int need_s_id = 0;
    int free_num = 0;
    std::vector<int> rewards;
};

} // namespace Korvane
