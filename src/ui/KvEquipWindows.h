// The equipment windows of the item folder as the generals window's equipment page reaches them: the tip
// of one piece with its one button, and the equipment shop. The item folder fills both from its seams
// file; a window nobody filled opens nothing. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

namespace Korvane {

class Equip;
class KvButton;
class KvPanelV2;

class KvEquipWindows {
public:
    // A built tip (autoreleased, not shown yet) and the one button it has: take-off for a worn piece,
    // put-on for a bag piece. A null panel when it could not be built.
    struct Tip {
        KvPanelV2* panel = nullptr;
        KvButton* putOn = nullptr;
        KvButton* takeOff = nullptr;
    };
    using Tips = KvSeamRegistry<int, Tip(Equip* piece)>;
    // Builds and shows the window in the running scene with the pop-in.
    using Shops = KvSeamRegistry<int, void()>;
    static constexpr int kWindow = 0;

    static Tips& tips();
    static Shops& shops();
};

} // namespace Korvane
