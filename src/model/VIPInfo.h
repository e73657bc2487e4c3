// One row of the VIP sheet: the accumulated top-up money from which a VIP level applies and the
// privileges of that level. A plain value; an empty row (all 0) stands for "no such level".
#pragma once

#include <string>

namespace Korvane {

struct VIPInfo {
    int lv = 0;
    std::string name;
    std::string desc;
    int need_money = 0;
    int add_build_queue = 0;
    int buy_coin = 0;
    int buy_action = 0;
    int gold_study = 0;
    int buy_elite = 0;
    int train_pos = 0;
    int train_lv = 0;
    int gold_train = 0;
    int coin_train = 0;
    int train_time = 0;
    int build_out = 0;
    bool lot_reset = false;
    int buy_star_rate = 0;
    bool general_gold_buy_attri = false;
    int friends = 0;
    int blacklist = 0;
    int buy_sports = 0;
    int max_people_use = 0;
    int union_add_vip = 0;
    int buy_forage = 0;
    int props_grid = 0;
    int buy_invade = 0;
    int batch_buy_coin = 0;
};

} // namespace Korvane
