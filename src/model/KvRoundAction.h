// One unit's action in a battle report round: its buffs, casts, moves and at most one attack.
#pragma once

#include "model/KvActionAttack.h"
#include "model/KvActionSkill.h"
#include "model/KvEffectBuff.h"
#include "model/KvMovePos.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct KvRoundAction {
    // Member "a".
    int32_t actor = 0;
    std::vector<KvEffectBuff> buffs;
    std::vector<KvActionSkill> skills;
    std::vector<KvMovePos> moves;
    std::vector<KvActionAttack> attack;

    // From the JSON object text of one converted action record; absent members add nothing.
    void read(const char* text);
};

} // namespace Korvane
