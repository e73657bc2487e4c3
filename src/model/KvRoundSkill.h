// The skills cast at the start of a battle report round by one caster.
#pragma once

#include "model/KvActionSkill.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct KvRoundSkill {
    // Member "a".
    int32_t a = 0;
    // Member "d".
    std::vector<KvActionSkill> skills;

    // From the JSON object text of one converted round-skill record.
    void read(const char* text);
};

} // namespace Korvane
