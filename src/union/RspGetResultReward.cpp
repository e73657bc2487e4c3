// Decoding of a participant's reward.
#include "union/RspGetResultReward.h"

#include "union/ContestReply.h"

namespace Korvane {

// Each field is assigned outright, so decoding into a used record leaves nothing of the earlier
// reply behind.
void RspGetResultReward::decode(const eng::Dictionary* member) {
    reward = ContestReply::items(member, "reward", "RspGetResultReward");
    rank = ContestReply::number(member, "rank");
    get_prestige = ContestReply::number(member, "get_prestige");
}

} // namespace Korvane
