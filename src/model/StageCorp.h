// One enemy corps of a stage as the stage tip's formation page shows it: general, soldiers, slot and
// skills, read from the "stage_corps" sheet. A plain value.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct StageCorp {
    std::string g_name;
    std::string s_name;
    int g_id = 0;
    int s_id = 0;
    std::uint16_t s_num = 0;
    // 1 to 3.
    std::uint16_t pos = 0;
    int skill_1 = 0;
    int skill_2 = 0;
    int skill_3 = 0;
    std::uint16_t lv = 0;
    std::uint16_t profession = 0;
};

} // namespace Korvane
