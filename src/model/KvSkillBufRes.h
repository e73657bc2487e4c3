// One row of `skill_effect`: the picture of a battle buff and where the playback draws it.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvSkillBufRes {
    std::int32_t id = 0;
    std::string pic;
    std::int32_t zorder = 0;
    std::int32_t pos = 0;
};

} // namespace Korvane
