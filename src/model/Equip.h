// One equipment piece the player owns: its sheet row and its server state. A bag item of type 2;
// owned by the equipment list.
#pragma once

#include "model/AddAttr.h"
#include "model/EquipInfo.h"
#include "model/IPackItem.h"
#include "model/ResetInfo.h"
#include "model/StarInfo.h"

#include <vector>

namespace Korvane {

struct UpItemInfo;

class Equip : public IPackItem {
public:
    static constexpr int kItemType = 2;

    explicit Equip(const EquipInfo& row);

    // Replaces the row; a real row (id not 0) also resets the current values from it.
    void setEquipInfo(const EquipInfo& row);
    void setData(const UpItemInfo& state);
    EquipInfo equipInfo() const { return m_info; }
    int ID() const { return m_info.id; }

    int pid() const override { return m_pid; }
    void setPid(int pid) override { m_pid = pid; }
    void setPos(int pos) override { m_pos = pos; }
    int pos() const override { return m_pos; }
    int num() const override { return m_num; }
    void setNum(int num) override { m_num = num; }
    std::string pic() const override { return m_info.pic; }
    std::string name() const override { return m_info.name; }
    int itemType() const override { return kItemType; }
    int itemID() const override { return m_info.id; }

    // The unique piece id.
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getQuality() const { return m_quality; }
    int getEnhancedLv() const { return m_enhancedLv; }
    int getGId() const { return m_gId; }
    int getStatus() const { return m_status; }
    int getAttack() const { return m_attack; }
    int getDefense() const { return m_defense; }
    int getHp() const { return m_hp; }
    int getThree() const { return m_three; }
    int getSkillAtk() const { return m_skillAtk; }
    int getSkillDfd() const { return m_skillDfd; }
    const std::vector<StarInfo>& stars() const { return m_stars; }
    const std::vector<AddAttr>& attributes() const { return m_attributes; }
    const std::vector<ResetInfo>& resets() const { return m_resets; }
    // The base attribute value the row gave at construction.
    int getBaseAttr() const { return m_baseAttr; }

    // The current value of the type's base attribute; 0 for a type without one.
    int getBaseAttrValue() const;
    void setBaseAttrValue(int delta);
    // The slot 1..6 of the type's group; 0 for a type without one.
    int epos() const;
    // The enhancement level as shown: enhanced_lv - 20 x (quality - 1).
    int showEnhancedLv() const { return m_enhancedLv - 20 * (m_quality - 1); }
    // A new piece with the same row and server state; marks this piece as cloned. The caller owns it.
    Equip* clone();
    bool isCloned() const { return m_cloned; }

private:
    EquipInfo m_info;
    int m_pid = 0;
    int m_pos = 0;
    int m_num = 1;
    int m_id = 0;
    int m_quality = 0;
    int m_enhancedLv = 0;
    std::vector<StarInfo> m_stars;
    int m_attack = 0;
    int m_defense = 0;
    int m_hp = 0;
    int m_three = 0;
    std::vector<AddAttr> m_attributes;
    std::vector<ResetInfo> m_resets;
    int m_status = 0;
    int m_gId = 0;
    int m_skillAtk = 0;
    int m_skillDfd = 0;
    int m_baseAttr = 0;
    bool m_cloned = false;

    // The member holding the type's base attribute, or null.
    int* baseAttrField();
};

} // namespace Korvane
