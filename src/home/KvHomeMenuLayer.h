// The home city's heads-up menu on the menu layer base: its drawers re-laid when the tutorial
// controller refreshes its buttons. Its own buttons come with the home city. Owned by the home
// city scene; main thread only.
#pragma once

#include "ui/KvMenuLayer.h"

namespace Korvane {

class KvHomeMenuLayer : public KvMenuLayer {
public:
    KvHomeMenuLayer() = default;
    // Re-lays the visible items of the right and bottom drawers.
    void resetBottuon();
};

} // namespace Korvane
