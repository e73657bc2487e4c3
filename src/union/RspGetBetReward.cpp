// Decoding of a supporter's reward.
#include "union/RspGetBetReward.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

namespace Korvane {

void RspGetBetReward::decode(const eng::Dictionary* member) {
    name.clear();
    replyText(member, nameKey(), name);
    reward = ContestReply::items(member, "reward", "RspGetBetReward");
}

} // namespace Korvane
