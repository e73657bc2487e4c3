// One row of the union list: the union, and whether the player has an open application to it
// with that application's id. A plain value.
#pragma once

#include "model/Union.h"

namespace Korvane {

struct WaitUnion {
    bool applied = false;
    Union unionInfo;
    // Meaningful only when applied.
    int applyId = 0;
};

} // namespace Korvane
