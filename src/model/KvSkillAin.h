// One battle animation of a skill: the five ','-parts of an "animationGroup" entry of
// "skill_fight.xml". The playback gives the three numbers their meaning.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvSkillAin {
    std::string name;
    std::string secondName;
    std::uint8_t value1 = 0;
    std::uint8_t value2 = 0;
    std::int16_t value3 = 0;
};

} // namespace Korvane
