// One team-campaign stage of the sheet (team_stage): chapter, name, the four pictures, score,
// reward ids, experience, skill points, description and the stage to clear first. A plain value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

struct KvYangsanRes {
    std::uint16_t id = 0;
    int c_id = 0;
    std::string name;
    // Set only when the sheet lists exactly four pictures; the fourth comes first there.
    std::string pic4;
    std::string pic1;
    std::string pic2;
    std::string pic3;
    int war_score = 0;
    // The first number of each reward item.
    std::vector<int> reward;
    int exp = 0;
    int skill_point = 0;
    std::string desc;
    int need_s_id = 0;
};

} // namespace Korvane
