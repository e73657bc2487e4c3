// One match's sides and fights (member "best_union|matchresult"). A side the reply lacks stays
// empty; missing fight members read as 0 or empty.
#pragma once

#include "union/MInfo.h"
#include "union/WarInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspMatchResult2 {
    MInfo sideA;
    MInfo sideB;
    std::vector<WarInfo> wars;

    void decode(const eng::Dictionary* member);
};

} // namespace Korvane
