// Counts arrive unsigned, but several formulas subtract before clamping: those differences are taken
// in signed 64-bit arithmetic so that a small count clamps to the floor instead of wrapping around.
#include "model/Formula.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvane {

namespace {

// Computes prices, rewards and limits, many of them as sums of step terms: max0 adds nothing until
// a threshold is passed, and flag switches a fixed amount on. Adding such terms yields rising
// slopes or price tiers without branching. Time-based prices share ceilMinutes, and the two
// experience formulas with six values share trainExp.
std::int64_t max0(std::int64_t x) {
    return x > 0 ? x : 0;
}
std::int64_t flag(bool condition) {
    return condition ? 1 : 0;
}
// Rounds a started unit up to a whole one: 61 seconds with unit 60 give 2. The unit is a length in
// seconds, so the result is in minutes only when it is 60.
int ceilMinutes(int seconds, float unit) {
    return static_cast<int>(std::ceil(seconds / unit));
}

} // namespace

int Formula::buy_elite_num(unsigned n) {
    return static_cast<int>(10 * std::int64_t(n));
}

int Formula::gold_buy_build_time(int seconds) {
    return ceilMinutes(seconds, 60.0f);
}

int Formula::buy_action_need_gold(unsigned n) {
    // Values of n up to 3 give 20, 4 gives 40, and from 12 on the price stays at 200.
    std::int64_t gold = 20 * std::max<std::int64_t>(std::int64_t(n) - 2, 1);
    return gold > 199 ? 200 : static_cast<int>(gold);
}

int Formula::general_buy_need_coin(unsigned a, unsigned b, unsigned c) {
    // The 64-bit sum cannot wrap, and the division drops the remainder: 10, 11 and 11 average 10
    // and cost 6000. Three zeros count as 1 and cost 1500.
    std::uint64_t average = (std::uint64_t(a) + b + c) / 3;
    return static_cast<int>(std::max<std::uint64_t>(average, 1) * 500 + 1000);
}

int Formula::general_gold_buy_attri(unsigned x) {
    // Rounded up to a multiple of 5 in 64 bits: a level near the top of the range must not overflow.
    const std::int64_t gold = (max0(std::int64_t(x) - 30) + 4) / 5 * 5;
    // Up to 30 the rounded amount is 0 and the price is 2; 31 gives 5 and 36 gives 10.
    return gold <= 1 ? 2 : static_cast<int>(std::min<std::int64_t>(gold, 0x7fffffff));
}

int Formula::getAttributeLimit(unsigned x) {
    return static_cast<int>(4 * std::int64_t(x));
}

int Formula::add_train_num(unsigned n) {
    std::int64_t v = n;
    // The step grows with n: 3 gives 200, 4 gives 400, 5 gives 800 and 6 gives 1200.
    return static_cast<int>(200 * max0(v - 4) + 100 * (v + max0(v - 3)) - 100);
}

int Formula::train_pos_up_lv(unsigned n) {
    return static_cast<int>(200 * std::int64_t(n));
}

int Formula::gold_train_need_gold(unsigned lv, int t) {
    // A t above 3 counts as 3. Level 10 with t 2 gives 333, while level 11 with t 3 exceeds the
    // cap and gives 500.
    double gold = std::trunc(lv * 16.66 * std::min(t, 3));
    return static_cast<int>(std::clamp(gold, 0.0, 500.0));
}

int Formula::coin_train_need_coin(int lv, int t) {
    // The higher rate applies to the whole level, not just the part above the threshold: at t 1,
    // level 6 costs 100000 and level 7 costs 186667.
    double perLevel = 16666.66 + 10000 * flag(lv >= 7) + 6666.66 * flag(lv >= 10);
    return static_cast<int>(std::ceil(lv * perLevel * std::min(t, 3)));
}

static int trainExp(unsigned lv, double base, double high, std::uint64_t sum) {
    double perLevel = base + high * flag(lv >= 10);
    // The integer division matters: a sum of 11 still counts as 1 and multiplies by 1.4, while 12
    // counts as 2 and multiplies by 1.8.
    return static_cast<int>(std::trunc(lv * perLevel * (1 + static_cast<double>(sum / 6) * 0.4)));
}

int Formula::gold_train_get_exp(unsigned lv, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e,
                                unsigned f) {
    return trainExp(lv, 130000, 43555, std::uint64_t(a) + b + c + d + e + f);
}

int Formula::coin_train_get_exp(unsigned lv, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e,
                                unsigned f) {
    return trainExp(lv, 28000, 9333, std::uint64_t(a) + b + c + d + e + f);
}

int Formula::train_get_exp(unsigned a, unsigned b, unsigned c) {
    return static_cast<int>(246 * std::uint64_t(a) * b * c);
}

int Formula::gold_sports(unsigned n) {
    return 2 * static_cast<int>(std::ceil(static_cast<float>(n) / 5.0f));
}

int Formula::finish_robbery_cool_need_gold(int seconds) {
    return ceilMinutes(seconds, 60.0f);
}

int Formula::gold_heritage_need_gold(unsigned lv) {
    std::int64_t v = lv;
    // Each level adds 30 above 60, 40 above 70 and 50 above 80, so level 75 costs 900.
    return static_cast<int>(400 + 30 * max0(v - 60) + 10 * max0(v - 70) + 10 * max0(v - 80));
}

int Formula::coin_heritage_need_coin(unsigned lv, unsigned b) {
    std::int64_t v = lv;
    // A b at or above the level adds nothing. Level 72 with b 50 costs 340000 for the first two
    // terms plus 40000.
    return static_cast<int>((max0(v - b) + max0(v - 60)) * 10000 + 20000 * max0(v - 70) +
                            20000 * max0(v - 80));
}

int Formula::rations_reward_coin(int n) {
    return static_cast<int>(20000 * std::int64_t(n) + 30000 * max0(std::int64_t(n) - 16) + 30000);
}

int Formula::rations_reward_feats() {
    return 600;
}

int Formula::c_buy_action_need_gold(int n) {
    // The terms accumulate into tiers: 10, then 30 from 4, 100 from 21, 300 from 101, 1000 from
    // 301 and 3000 from 401.
    return static_cast<int>(10 + 20 * flag(n >= 4) + 70 * flag(n >= 21) + 200 * flag(n >= 101) +
                            700 * flag(n >= 301) + 2000 * flag(n >= 401));
}

int Formula::country_task_add_coin(unsigned) {
    return 0;
}

int Formula::country_shift_cost(unsigned n) {
    std::int64_t v = n;
    // For n of 1, 2 and 3 this gives 500, 1000 and 2000; the cap of 5000 is reached at 6.
    return static_cast<int>(
        std::min<std::int64_t>(400 * v + 100 + 100 * max0(v - 1) + 500 * max0(v - 2), 5000));
}

int Formula::gold_levy_use(int n) {
    // An odd n counts as the even number below it, so 7 gives 6. The first part stops at 30, and
    // from 51 the total is 50.
    return std::min(2 * (n / 2), 30) + 20 * static_cast<int>(flag(n >= 51));
}

int Formula::day_draw_reward(int day) {
    return static_cast<int>(20000 * std::int64_t(day) + 30000 * max0(std::int64_t(day) - 16) + 80000);
}

int Formula::getTrainCost(unsigned a, unsigned b) {
    return static_cast<int>(15 * std::uint64_t(a) * b);
}

int Formula::getTrainExp(unsigned a, unsigned b) {
    std::int64_t v = a;
    std::int64_t perUnit =
        std::max<std::int64_t>(210 * v - 300, 120) + 4500 * flag(a >= 71) + 2200 * flag(a >= 51);
    return static_cast<int>(std::int64_t(b) * perUnit);
}

int Formula::getOverTrainCost(int seconds) {
    return ceilMinutes(seconds, 300.0f);
}

int Formula::sports_win_get_coin(unsigned n) {
    return static_cast<int>(500 * std::int64_t(n));
}

int Formula::sports_loss_get_coin(unsigned n) {
    return static_cast<int>(100 * std::int64_t(n));
}

int Formula::sports_day_get_coin(unsigned a, unsigned b) {
    // A zero divisor would make an infinite quotient, which has no integer value.
    if (b == 0) return 0;
    return static_cast<int>(std::trunc(100000.0 * a / std::sqrt(static_cast<double>(b))));
}

int Formula::evy_get_boom(unsigned n) {
    return static_cast<int>(n);
}

int Formula::levy_get_skill_point(unsigned n) {
    return static_cast<int>(std::trunc(n * 0.5));
}

int Formula::country_can_add(int a, int b) {
    return (a <= 50 || std::int64_t(a) - b <= 30) ? 1 : 0;
}

int Formula::clear_move_time(int seconds) {
    return ceilMinutes(seconds, 3600.0f);
}

int Formula::country_dfd_add_cd(int a, int b) {
    return static_cast<int>(max0(std::int64_t(a) - b));
}

int Formula::country_move_time(int) {
    return 600;
}

} // namespace Korvane
