// An owned equipment piece.
#include "model/Equip.h"

#include "model/ClampedInt.h"
#include "model/ItemDef.h"
#include "model/UpItemInfo.h"

namespace Korvane {

// Joins a fixed sheet row with the values that change during play. Construction copies the row's
// values as a starting point, and setData later overwrites them with the server's state while the
// row itself stays. The row's type decides which single member acts as the base attribute, and the
// reading and changing of that attribute both go through baseAttrField.
Equip::Equip(const EquipInfo& row) {
    setEquipInfo(row);
}

void Equip::setEquipInfo(const EquipInfo& row) {
    m_info = row;
    // A row with id 0 is stored, but the current values survive it.
    if (row.id == 0) return;
    m_quality = row.quality;
    m_enhancedLv = row.enhanced_lv;
    m_stars = row.stars;
    m_attack = row.attack;
    m_defense = row.defense;
    m_hp = row.hp;
    m_three = row.three;
    m_skillAtk = row.skill_atk;
    m_skillDfd = row.skill_dfd;
    m_baseAttr = row.getBaseAttrValue();
}

void Equip::setData(const UpItemInfo& state) {
    m_id = state.id;
    m_quality = state.quality;
    m_enhancedLv = state.enhanced_lv;
    m_stars = state.stars;
    m_attack = state.attack;
    m_defense = state.defense;
    m_hp = state.hp;
    m_three = state.three;
    m_attributes = state.attributes;
    m_resets = state.resets;
    m_status = state.status;
    m_gId = state.g_id;
    m_skillAtk = state.skill_atk;
    m_skillDfd = state.skill_dfd;
}

int* Equip::baseAttrField() {
    switch (m_info.type) {
    case 6:
    case 7:
    case 8:
        return &m_attack;
    case 9:
        return &m_defense;
    case 10:
        return &m_hp;
    case 11:
    case 12:
    case 13:
        return &m_three;
    case 14:
        return &m_skillAtk;
    case 16:
        return &m_skillDfd;
    default:
        return nullptr;
    }
}

int Equip::getBaseAttrValue() const {
    const int* field = const_cast<Equip*>(this)->baseAttrField();
    return field ? *field : 0;
}

void Equip::setBaseAttrValue(int delta) {
    // The argument is added, not assigned: 100 with a delta of 20 becomes 120. The sum is made in
    // long long so that it cannot overflow before it is clamped.
    if (int* field = baseAttrField()) *field = clampToInt(static_cast<long long>(*field) + delta);
}

int Equip::epos() const {
    const int group = ItemDef::getEquipParentType(m_info.type);
    // Group 15 is folded into slot 6; other groups already are the slot number.
    return group == 15 ? 6 : group;
}

Equip* Equip::clone() {
    Equip* copy = new Equip(*this);
    // The copy inherits the flag, so it is cleared here in case this piece had been cloned before.
    copy->m_cloned = false;
    m_cloned = true;
    return copy;
}

} // namespace Korvane
