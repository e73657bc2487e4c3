// The soul places of one soldier type, in the order of "soul.json".
#pragma once

#include "general/SoulPoint.h"

#include <vector>

namespace Korvane {

struct SoulGroup {
    unsigned char type = 0;
    std::vector<SoulPoint> points;
};

} // namespace Korvane
