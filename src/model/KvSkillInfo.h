// One battle skill: its animation data from "skill_fight.xml" and its columns of the `skill` sheet.
// Owned by the skill model for the whole run.
#pragma once

#include "engine/Geometry.h"
#include "model/KvSkillAin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

struct KvSkillInfo {
    std::uint8_t id = 0;
    std::vector<KvSkillAin> animations;
    std::uint8_t animationFixedPos[2] = {0, 0};
    std::uint8_t defendHorMirror = 0;
    // The caster's facing (1 right, -1 left), set by the playback on its own copy.
    int facing = 0;
    std::uint8_t hurtType = 0;
    eng::Point hurtOffPt1;
    eng::Point hurtOffPt2;
    std::uint8_t hurtDirection = 0;
    std::string secondPicture;
    std::string name;
    std::string picture;
    std::uint16_t need_anger = 0;
    std::uint8_t use_point = 0;
    std::uint8_t type = 0;
    std::uint8_t is_replace = 0;
    std::string introduce;
    std::uint16_t learn_lv = 0;
    std::int32_t need_prestige = 0;
};

} // namespace Korvane
