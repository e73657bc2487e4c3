// One row of the equipment sheet `equipment`. A plain value; id 0 means no such row.
#pragma once

#include "model/StarInfo.h"

#include <string>
#include <vector>

namespace Korvane {

struct EquipInfo {
    int id = 0;
    std::string name;
    // The equipment sub-type 6..16.
    int type = 0;
    std::string intro;
    std::string pic;
    int quality = 0;
    int enhanced_lv = 0;
    int max_enhanced_lv = 0;
    std::vector<StarInfo> stars;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int three = 0;
    int attribute = 0;
    bool is_over = false;
    int over_max = 0;
    int price = 0;
    bool is_buy = false;
    int skill_atk = 0;
    int skill_dfd = 0;
    int sell_price = 0;

    // The value of the type's base attribute (attack, defense, hp, three, skill_atk or skill_dfd);
    // 0 for a type without one.
    int getBaseAttrValue() const;
    // The base attribute's text of "pack_CN.json"; empty for a type without one.
    std::string getBaseAttrName() const;
};

} // namespace Korvane
