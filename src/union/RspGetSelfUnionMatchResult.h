// The own union's results (member "best_union|getselfunionmatchresult"): whether it takes part
// (status 1) and its matches in order. Missing members read as 0 or empty.
#pragma once

#include "union/SelfMatchInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetSelfUnionMatchResult {
    int status = 0;
    std::vector<SelfMatchInfo> info;

    void decode(const eng::Dictionary* member);
};

} // namespace Korvane
