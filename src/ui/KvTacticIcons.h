// The icon of a tactic as the generals folder draws it (its looping animation and picture), for the screens
// below that folder that show tactics among other rewards: the sign-in cells. The generals folder fills it
// from its seams file; with nothing filled the call gives null and the caller shows the item picture.
#pragma once

#include "frame/KvSeamRegistry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvTacticIcons {
public:
    // A new autoreleased icon node of the tactic, or null.
    using Icons = KvSeamRegistry<int, eng::Node*(int tacticId)>;
    static constexpr int kIcon = 0;

    static Icons& icons();
};

} // namespace Korvane
