// The player's own results in the player contest (member "Best_User|getSelfMatchResult", else
// "best_user|getselfmatchresult"): whether he takes part (status 1) and his fights in order, each
// with its round (rank, as its number of places, or 65), its number within its match (1 to 3) and
// the opponent (a_id 0 for none). "result" reads as 1 when absent; other missing members read as 0
// or empty. Names are decoded for display; decided is left clear. The union contest's record read
// under the player contest's keys.
#pragma once

#include "union/RspGetSelfUnionMatchResult.h"

namespace Korvane {

struct RspGetSelfMatchResult : RspGetSelfUnionMatchResult {
    void decode(const eng::Dictionary* member);
};

} // namespace Korvane
