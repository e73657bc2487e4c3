// The bracket reply of the player contest (member "best_user|matchshow"): the player already
// supported this week, the entrants and whether the bracket is last week's. Entries are read as the
// union bracket's are, with the player's id from "uid" and name from "name"; absent members read
// as 0.
#pragma once

#include "union/MatchInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspMatchShow {
    int bet_uid = 0;
    std::vector<MatchInfo> match;
    int old = 0;

    void decode(const eng::Dictionary* member);
};

} // namespace Korvane
