// One row of `invade_stage_list`: a barbarian-invasion stage. Owned by the stage model.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct KvInvadeRes {
    int id = 0;
    std::string name;
    int war_score = 0;
    std::vector<int> rewards;
    int exp = 0;
    // The invasion stage that comes before this one.
    int need_id = 0;
};

} // namespace Korvane
