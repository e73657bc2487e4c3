// Cost, reward and limit formulas shared by several screens. The server charges the same amounts;
// the client only shows them in confirmations and tips. Stateless and pure; any thread.
#pragma once

namespace Korvane {

// Groups static calculations that take plain counts, levels or seconds and return an int, so no
// instance, setup or call order is involved. Many parameters are unsigned: a negative argument
// would convert to a huge count before the formula sees it, so callers must rule that out first.
class Formula {
public:
    static int buy_elite_num(unsigned n);
    // Charges 1 for each started minute.
    static int gold_buy_build_time(int seconds);
    static int buy_action_need_gold(unsigned n);
    static int general_buy_need_coin(unsigned a, unsigned b, unsigned c);
    static int general_gold_buy_attri(unsigned x);
    static int getAttributeLimit(unsigned x);
    static int add_train_num(unsigned n);
    static int train_pos_up_lv(unsigned n);
    static int gold_train_need_gold(unsigned lv, int t);
    // Takes a signed level, unlike the gold variant above.
    static int coin_train_need_coin(int lv, int t);
    static int gold_train_get_exp(unsigned lv, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e,
                                  unsigned f);
    static int coin_train_get_exp(unsigned lv, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e,
                                  unsigned f);
    static int train_get_exp(unsigned a, unsigned b, unsigned c);
    static int gold_sports(unsigned n);
    static int finish_robbery_cool_need_gold(int seconds);
    static int gold_heritage_need_gold(unsigned lv);
    static int coin_heritage_need_coin(unsigned lv, unsigned b);
    static int rations_reward_coin(int n);
    // A fixed amount that depends on no input.
    static int rations_reward_feats();
    static int c_buy_action_need_gold(int n);
    // The argument is ignored and the result is 0.
    static int country_task_add_coin(unsigned n);
    static int country_shift_cost(unsigned n);
    static int gold_levy_use(int n);
    static int day_draw_reward(int day);
    static int getTrainCost(unsigned a, unsigned b);
    static int getTrainExp(unsigned a, unsigned b);
    // Charges 1 for each started 300 seconds.
    static int getOverTrainCost(int seconds);
    static int sports_win_get_coin(unsigned n);
    static int sports_loss_get_coin(unsigned n);
    // Returns 0 when b is 0.
    static int sports_day_get_coin(unsigned a, unsigned b);
    static int evy_get_boom(unsigned n);
    static int levy_get_skill_point(unsigned n);
    // Answers 1 or 0 as an int, not a bool.
    static int country_can_add(int a, int b);
    // Counts started hours, so 3601 seconds give 2.
    static int clear_move_time(int seconds);
    static int country_dfd_add_cd(int a, int b);
    // The argument has no influence on the result.
    static int country_move_time(int any);
};

} // namespace Korvane
