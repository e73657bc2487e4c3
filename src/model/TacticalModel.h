// One tactic (general soul) of the player, owned by the tactic model.
#pragma once

#include "model/TacticalEffect.h"
#include "model/TacticalInfo.h"

#include <vector>

namespace Korvane {

class TacticalModel {
public:
    // The item type of tactics.
    int itemType() const { return 4; }
    int itemID() const { return t_id; }
    bool isMaxLevel() const { return lv == info.max_lv; }
    bool isWorn() const { return g_id != 0; }
    // The order in which tactics are fed: experience tactics first.
    int eatId() const;
    // The grid order key, highest first; 0 for a worn tactic or one without a sheet row.
    long long sortId() const;

    int id = 0;
    int t_id = 0;
    int exp = 0;
    int up_exp = 0;
    int lv = 0;
    bool status = false;
    int g_id = 0;
    TacticalInfo info;
    std::vector<TacticalEffect> effects;
};

} // namespace Korvane
