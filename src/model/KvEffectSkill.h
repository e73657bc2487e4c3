// One effect of a skill cast in a battle report round: a name, one byte and three numbers that only
// the playback interprets.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvEffectSkill {
    std::string name;
    uint8_t kind = 0;
    int32_t numbers[3] = {0, 0, 0};
};

} // namespace Korvane
