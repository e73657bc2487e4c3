// One actor's part of a replayed round: pointers into the playback node's copy of the report (null
// once done or when there is none), the skill records being shown and the walk in progress. Lives in
// its round's list, which keeps its address while callbacks point at it.
#pragma once

#include "model/KvActionAttack.h"
#include "model/KvActionSkill.h"
#include "model/KvEffectBuff.h"
#include "model/KvMovePos.h"
#include "model/KvSkillInfo.h"

#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane {

class KvFigure;

struct KvRoundStep {
    KvFigure* figure = nullptr;
    std::vector<KvMovePos>* moves = nullptr;
    std::vector<KvEffectBuff>* buffs = nullptr;
    std::vector<KvActionSkill>* skills = nullptr;
    std::vector<KvActionAttack>* attacks = nullptr;
    // Owned copies, made once for the step's casts.
    std::vector<std::unique_ptr<KvSkillInfo>> skillInfos;
    bool infosCopied = false;
    std::vector<float> floats;
    // Next entry of moves.
    std::size_t waypoint = 0;
    std::uint8_t direction = 0;
    eng::Point target;
    std::uint8_t started = 0;

    KvSkillInfo* getSkillInfo(int skillId) const;
    void removeSkillInfo(const KvSkillInfo* info);
};

} // namespace Korvane
