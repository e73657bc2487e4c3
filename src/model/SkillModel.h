// The player's state of one skill of the sheet, learnt or not: all 0 until the server reports it.
// Its info points into the skill model's list, which lives for the whole run.
#pragma once

namespace Korvane {

struct KvSkillInfo;

struct SkillModel {
    KvSkillInfo* info = nullptr;
    int lv = 0;
    int is_use = 0;
    // The general using the skill.
    int g_id = 0;
    // The use value a legion slot gives the skill.
    int use_skill = 0;
};

} // namespace Korvane
