// What the equipment window implements; told with 161 after the owned pieces changed.
#pragma once

namespace Korvane {

class EquipListDelegate {
public:
    virtual ~EquipListDelegate() = default;
    virtual void onEquipSel(unsigned char code) { (void)code; }
};

} // namespace Korvane
