// The server state of one owned equipment piece, as the block "Equipment|upItemsInfo" sends it.
#pragma once

#include "model/AddAttr.h"
#include "model/ResetInfo.h"
#include "model/StarInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct UpItemInfo {
    int id = 0;
    int e_id = 0;
    int quality = 0;
    int enhanced_lv = 0;
    std::vector<StarInfo> stars;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int three = 0;
    std::vector<AddAttr> attributes;
    std::vector<ResetInfo> resets;
    int status = 0;
    // The general wearing it; 0 = none.
    int g_id = 0;
    int skill_atk = 0;
    int skill_dfd = 0;
    int war_score = 0;

    // Absent members read as 0 or empty; parts with too few numbers are skipped.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
