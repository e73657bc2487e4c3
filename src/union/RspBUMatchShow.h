// The bracket reply of the union contest (member "best_union|matchshow"): the supported union, the
// entries and whether the bracket is last week's. Entries without a valid position, or at a position
// already taken, or without an id, are logged and skipped; absent members read as 0.
#pragma once

#include "union/MatchInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspBUMatchShow {
    int bet_union = 0;
    std::vector<MatchInfo> match;
    int old = 0;

    void decode(const eng::Dictionary* member);
    // Slot 1 to 16 and side 0 or 1.
    static bool isValidPos(int pos);
    // The entries of "match" with the contest's id and name keys; entries without a valid free
    // position or without an id are logged (under tag) and skipped, a missing name is logged.
    static void decodeMatch(const eng::Dictionary* member, const char* idKey, const char* nameKey,
                            const char* tag, std::vector<MatchInfo>& match);
};

} // namespace Korvane
