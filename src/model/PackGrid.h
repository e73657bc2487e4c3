// One bag slot: its position (1 to the bag size) and the item in it, if any (not owned by the slot).
#pragma once

namespace Korvane {

class IPackItem;

struct PackGrid {
    int position = 0;
    IPackItem* item = nullptr;

    // Empties the slot and hands back what it held.
    IPackItem* clear() {
        IPackItem* old = item;
        item = nullptr;
        return old;
    }
};

} // namespace Korvane
