// One war-prop grid of the player: the prop the server drew for it (0: an empty grid to buy) and
// whether it was used since the draw. A plain value.
#pragma once

namespace Korvane {

struct PropData {
    int id = 0;
    bool used = false;
};

} // namespace Korvane
