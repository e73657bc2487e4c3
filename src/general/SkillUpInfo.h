// The cost of raising one skill to one level, a row of the configuration table of skill levels.
#pragma once

namespace Korvane {

struct SkillUpInfo {
    unsigned char s_id = 0;
    unsigned char lv = 0;
    int need_coin = 0;
    int need_skill_point = 0;
};

} // namespace Korvane
