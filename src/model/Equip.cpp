// An owned equipment piece.
#include "model/Equip.h"

#include "model/UpItemInfo.h"

namespace Korvane {

Equip::Equip(const EquipInfo& row) {
    setEquipInfo(row);
}

void Equip::setEquipInfo(const EquipInfo& row) {
    m_info = row;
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

} // namespace Korvane
