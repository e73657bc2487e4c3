// One skill cast in a battle report round: the skill, where it lands and its effects.
#pragma once

#include "model/KvEffectSkill.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct KvActionSkill {
    int32_t skillId = 0;
    // Both 0 when the server sent no position.
    uint8_t first = 0;
    uint8_t second = 0;
    std::vector<KvEffectSkill> effects;

    // From a JSON array [position, skill id, effects]; missing elements read as 0.
    void read(const char* text);
};

} // namespace Korvane
