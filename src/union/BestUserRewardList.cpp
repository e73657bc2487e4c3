// The player contest's reward tables.
#include "union/BestUserRewardList.h"

namespace Korvane {

// Supplies the player contest's table names and log tag to the inherited reader; creating the
// object reads no table, init() does.
BestUserRewardList* BestUserRewardList::instance() {
    static BestUserRewardList* s_instance = new BestUserRewardList();
    return s_instance;
}

BestUserRewardList::BestUserRewardList()
    : BestUnionRewardList("best_user_bet_reward", "best_user_result_reward", "BestUserRewardList") {}

} // namespace Korvane
