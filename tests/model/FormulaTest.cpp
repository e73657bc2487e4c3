// The cost formulas against the values the server charges, small counts included, where the
// unsigned arguments must not wrap around.
#include "model/Formula.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Korvane::Formula;

namespace {

// Compares cost, reward and time formulas with fixed expected numbers in one table-driven test. A
// row holds a label, a closure that calls one formula with fixed arguments, and the number wanted.
// The test builds the table first, and a single loop then runs the closures in table order. The
// calls share no state set up here, so rows can be added, moved or removed freely. A new row needs
// its label kept in step with its call by hand, because nothing compares the two.
struct Case {
    // Used only as the failure message, so it has to identify the row by itself. Long argument
    // lists are shortened to "...".
    std::string name;
    // Wrapping the call in a closure gives formulas with one, two, three or seven arguments the
    // same shape. It also puts the call off until the loop runs it, so building the table computes
    // no formula. The result reaches the comparison as an int.
    std::function<int()> call;
    int expected;
};

} // namespace

// Inputs are picked on both sides of a step or a cap. For buy_action_need_gold, counts 0 to 3 cost
// 20, 4 costs 40, 11 costs 180, and 12 and 90 both cost 200. From 3 to 12 the rows fit 20 * (n -
// 2), and the rows for 0 and 1 make sure the price stays at 20 where that subtraction would drop
// below zero.
TEST(FormulaTest, ValuesMatchTheServerTable) {
    // Some expected values are written as sums to keep the parts of the price visible:
    // day_draw_reward(17) is 340000 + 30000 + 80000 = 450000, and coin_heritage_need_coin(71,61)
    // is 21 * 10000 + 20000 = 230000. The rest are plain results. Rows such as 166, 16667 and
    // 333334 also pin the rounding, so a change that shifts a result by one fails here.
    const std::vector<Case> cases = {
        {"buy_action_need_gold(0)", [] { return Formula::buy_action_need_gold(0); }, 20},
        {"buy_action_need_gold(1)", [] { return Formula::buy_action_need_gold(1); }, 20},
        {"buy_action_need_gold(2)", [] { return Formula::buy_action_need_gold(2); }, 20},
        {"buy_action_need_gold(3)", [] { return Formula::buy_action_need_gold(3); }, 20},
        {"buy_action_need_gold(4)", [] { return Formula::buy_action_need_gold(4); }, 40},
        {"buy_action_need_gold(11)", [] { return Formula::buy_action_need_gold(11); }, 180},
        {"buy_action_need_gold(12)", [] { return Formula::buy_action_need_gold(12); }, 200},
        {"buy_action_need_gold(90)", [] { return Formula::buy_action_need_gold(90); }, 200},
        {"general_gold_buy_attri(0)", [] { return Formula::general_gold_buy_attri(0); }, 2},
        {"general_gold_buy_attri(30)", [] { return Formula::general_gold_buy_attri(30); }, 2},
        {"general_gold_buy_attri(31)", [] { return Formula::general_gold_buy_attri(31); }, 5},
        {"general_gold_buy_attri(36)", [] { return Formula::general_gold_buy_attri(36); }, 10},
        {"gold_train_need_gold(30,5)", [] { return Formula::gold_train_need_gold(30, 5); }, 500},
        {"gold_train_need_gold(10,1)", [] { return Formula::gold_train_need_gold(10, 1); }, 166},
        {"gold_train_need_gold(0,1)", [] { return Formula::gold_train_need_gold(0, 1); }, 0},
        {"coin_train_need_coin(1,1)", [] { return Formula::coin_train_need_coin(1, 1); }, 16667},
        {"coin_train_need_coin(10,1)", [] { return Formula::coin_train_need_coin(10, 1); }, 333334},
        {"c_buy_action_need_gold(3)", [] { return Formula::c_buy_action_need_gold(3); }, 10},
        {"c_buy_action_need_gold(4)", [] { return Formula::c_buy_action_need_gold(4); }, 30},
        {"c_buy_action_need_gold(401)", [] { return Formula::c_buy_action_need_gold(401); }, 3000},
        {"country_shift_cost(1)", [] { return Formula::country_shift_cost(1); }, 500},
        {"country_shift_cost(2)", [] { return Formula::country_shift_cost(2); }, 1000},
        {"country_shift_cost(3)", [] { return Formula::country_shift_cost(3); }, 2000},
        {"country_shift_cost(5)", [] { return Formula::country_shift_cost(5); }, 4000},
        {"country_shift_cost(6)", [] { return Formula::country_shift_cost(6); }, 5000},
        {"country_shift_cost(60)", [] { return Formula::country_shift_cost(60); }, 5000},
        {"country_shift_cost(0)", [] { return Formula::country_shift_cost(0); }, 100},
        {"gold_levy_use(1)", [] { return Formula::gold_levy_use(1); }, 0},
        {"gold_levy_use(7)", [] { return Formula::gold_levy_use(7); }, 6},
        {"gold_levy_use(40)", [] { return Formula::gold_levy_use(40); }, 30},
        {"gold_levy_use(51)", [] { return Formula::gold_levy_use(51); }, 50},
        {"day_draw_reward(1)", [] { return Formula::day_draw_reward(1); }, 100000},
        {"day_draw_reward(17)", [] { return Formula::day_draw_reward(17); }, 20000 * 17 + 30000 + 80000},
        {"add_train_num(0)", [] { return Formula::add_train_num(0); }, -100},
        {"add_train_num(3)", [] { return Formula::add_train_num(3); }, 200},
        {"add_train_num(5)", [] { return Formula::add_train_num(5); }, 200 + 700 - 100},
        {"general_buy_need_coin(0,0,0)", [] { return Formula::general_buy_need_coin(0, 0, 0); }, 1500},
        {"general_buy_need_coin(3,3,4)", [] { return Formula::general_buy_need_coin(3, 3, 4); }, 2500},
        {"gold_heritage_need_gold(10)", [] { return Formula::gold_heritage_need_gold(10); }, 400},
        {"gold_heritage_need_gold(81)", [] { return Formula::gold_heritage_need_gold(81); },
         400 + 630 + 110 + 10},
        {"coin_heritage_need_coin(50,60)", [] { return Formula::coin_heritage_need_coin(50, 60); }, 0},
        {"coin_heritage_need_coin(71,61)", [] { return Formula::coin_heritage_need_coin(71, 61); },
         (10 + 11) * 10000 + 20000},
        {"getTrainExp(0,2)", [] { return Formula::getTrainExp(0, 2); }, 240},
        {"getTrainExp(71,1)", [] { return Formula::getTrainExp(71, 1); }, 210 * 71 - 300 + 4500 + 2200},
        {"gold_train_get_exp(1,...)", [] { return Formula::gold_train_get_exp(1, 6, 6, 6, 6, 6, 5); },
         130000 * 3},
        {"coin_train_get_exp(10,...)", [] { return Formula::coin_train_get_exp(10, 0, 0, 0, 0, 0, 0); },
         10 * (28000 + 9333)},
        {"gold_sports(1)", [] { return Formula::gold_sports(1); }, 2},
        {"gold_sports(6)", [] { return Formula::gold_sports(6); }, 4},
        {"gold_buy_build_time(61)", [] { return Formula::gold_buy_build_time(61); }, 2},
        {"gold_buy_build_time(0)", [] { return Formula::gold_buy_build_time(0); }, 0},
        {"clear_move_time(3601)", [] { return Formula::clear_move_time(3601); }, 2},
        {"getOverTrainCost(300)", [] { return Formula::getOverTrainCost(300); }, 1},
        {"sports_day_get_coin(1,4)", [] { return Formula::sports_day_get_coin(1, 4); }, 50000},
        {"sports_day_get_coin(1,0)", [] { return Formula::sports_day_get_coin(1, 0); }, 0},
        {"levy_get_skill_point(7)", [] { return Formula::levy_get_skill_point(7); }, 3},
        {"country_can_add(51,21)", [] { return Formula::country_can_add(51, 21); }, 1},
        {"country_can_add(51,20)", [] { return Formula::country_can_add(51, 20); }, 0},
        {"country_dfd_add_cd(3,5)", [] { return Formula::country_dfd_add_cd(3, 5); }, 0},
        {"rations_reward_coin(17)", [] { return Formula::rations_reward_coin(17); }, 340000 + 30000 + 30000},
        {"train_get_exp(2,3,4)", [] { return Formula::train_get_exp(2, 3, 4); }, 246 * 24},
        {"country_move_time", [] { return Formula::country_move_time(7); }, 600},
        {"country_task_add_coin", [] { return Formula::country_task_add_coin(9); }, 0},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists the rows that differ, each
    // with its label. An ASSERT would stop at the first one and hide the others.
    for (const Case& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.name;
}
