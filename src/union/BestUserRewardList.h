// The player contest's two reward tables of the configuration database ("best_user_bet_reward",
// "best_user_result_reward"), read once as the union contest's are. A singleton created on first
// use, never destroyed; main thread only. No screen reads it: the rewards shown are the rules
// window's texts and the items the server sends.
#pragma once

#include "union/BestUnionRewardList.h"

namespace Korvane {

class BestUserRewardList : public BestUnionRewardList {
public:
    static BestUserRewardList* instance();

private:
    BestUserRewardList();
};

} // namespace Korvane
