// One effect of a union level: its union_effect row with the value that level gives it.
#pragma once

#include "model/UnionEffectInfo.h"

namespace Korvane {

struct UnionEffect {
    UnionEffectInfo info;
    int value = 0;
};

} // namespace Korvane
