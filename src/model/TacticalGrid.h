// One of the soul page's 20 grids: its index and the tactic in it (not owned), null when empty.
#pragma once

namespace Korvane {

class TacticalModel;

struct TacticalGrid {
    int index = 0;
    TacticalModel* tactic = nullptr;
};

} // namespace Korvane
