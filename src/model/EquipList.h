// The equipment sheet and the player's equipment pieces. A singleton owning the pieces; main
// thread only. The forging sheets join it with the forging screens.
#pragma once

#include "model/EquipInfo.h"

#include <vector>

namespace Korvane {

class Equip;
class EquipListDelegate;

class EquipList {
public:
    static constexpr unsigned char kUpdateCode = 161;

    static EquipList* instance();

    EquipInfo getEquipInfo(int id) const;
    // The owned piece with that piece id, or null.
    Equip* getEquipByEid(int id) const;
    // Takes ownership unless a piece with the same id is owned (the piece is then freed).
    void addEquip(Equip* piece);
    // Removes the piece with that id; the caller frees it.
    Equip* removeEquip(int id);
    // Frees every owned piece.
    void clear();
    const std::vector<Equip*>& equips() const { return m_equips; }
    void update();

    EquipListDelegate* listener = nullptr;

private:
    EquipList();

    std::vector<Equip*> m_equips;
    std::vector<EquipInfo> m_equipInfos;
};

} // namespace Korvane
