// One union as the union model and the union windows know it: the player's own union or an entry
// of the union list. Numbers and texts as the server sent them (names already made readable); a
// field the reply did not carry stays 0 or empty. A plain value.
#pragma once

#include "model/UnionEffectInfo.h"
#include "model/UnionLog.h"

#include <string>
#include <vector>

namespace Korvane {

struct Union {
    int id = 0;
    std::string name;
    std::string simple_name; // the one-character union mark
    std::string desc;        // the announcement
    int lv = 0;
    int vip_lv = 0; // the signet level
    int vip_exp = 0;
    int member_num = 0;
    int member_max = 0;
    int owner_uid = 0;
    std::string owner_name;
    int honor = 0;
    int create_uid = 0;
    std::string create_name;
    int rank = 0;
    // Only the player's own union fills these two.
    std::vector<UnionEffectInfo> effects;
    std::vector<UnionLog> logs;
    int wealth = 0;
    int country = 0; // 0 when the union belongs to no country
};

} // namespace Korvane
