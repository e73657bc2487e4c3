// Item kinds shared by the bag and the equipment screens.
#pragma once

namespace Korvane {

class ItemDef {
public:
    // The group of an equipment sub-type: 1 weapon, 2 armour, 3 helmet, 4 accessory, 5 mount,
    // 15 the sixth slot's kind; 0 for anything else.
    static int getEquipParentType(int type);
};

} // namespace Korvane
