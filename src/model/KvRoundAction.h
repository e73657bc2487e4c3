// One unit's action in a battle report round: its buffs, casts, moves and at most one attack.
#pragma once

#include "model/KvActionAttack.h"
#include "model/KvActionSkill.h"
#include "model/KvEffectBuff.h"
#include "model/KvMovePos.h"

#include <cstdint>
#include <string_view>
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
    // Straight from the compact record ("a|7:b|2&1,2&2:e|8&11,8&12:f|..."), for the plain records that
    // make up nearly all of a report: the actor, two or more buffs or moves, and the attack, in
    // numbers only. False, with nothing read, for any other record; the caller converts it and
    // reads it with read(), which gives the same fields for a plain record.
    bool readCompact(std::string_view record);
};

} // namespace Korvane
