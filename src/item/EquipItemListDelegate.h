// Told when a cell of the forging window's equipment strip was chosen.
#pragma once

namespace Korvane {

class EquipItem;

class EquipItemListDelegate {
public:
    virtual ~EquipItemListDelegate() = default;
    virtual void onEquipListSel(EquipItem* item) = 0;
};

} // namespace Korvane
