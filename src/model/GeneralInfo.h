// One row of the general sheet `general_list`, the static description of a general type, and the
// class-level name and colour tables that the generals model fills once and the screens read. A plain
// value; an empty record (id 0) stands for a missing row.
#pragma once

#include "model/ItemInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class GeneralInfo {
public:
    static constexpr int QUALITY_COUNT = 7;
    static constexpr int TRIAN_COUNT = 6;
    static constexpr int PROFESSION_COUNT = 4;
    static constexpr int ATTACK_TYPE_COUNT = 4;
    static constexpr int ADAPTIVE_COUNT = 7;
    // Colours hold red in bits 16-23, green in bits 8-15, blue in bits 0-7.
    static constexpr int QUALITY_COLOR[QUALITY_COUNT] = {0x000000, 0xFFFFFF, 0x1CB004, 0x0066FF,
                                                         0xFF48F9, 0xE80000, 0xFF7200};
    static constexpr int TRIAN_COLOR[TRIAN_COUNT] = {0x000000, 0xADADAD, 0x7DD609,
                                                     0xE3E3E3, 0xFFFF00, 0xF0A728};
    // Filled from "generalconfig.xml" and the `adaptive` sheet by the generals model.
    static std::string QUALITY_NAME[QUALITY_COUNT];
    static std::string TRIAN_NAME[TRIAN_COUNT];
    static std::string PROFESSION_NAME[PROFESSION_COUNT];
    static std::string ATTACK_TYPE_NAME[ATTACK_TYPE_COUNT];
    static std::string ADAPTIVE_NAME[ADAPTIVE_COUNT];
    static int ADAPTIVE_COLOR[ADAPTIVE_COUNT];

    // The colour of a quality; a quality outside the table gets the colour of quality 0.
    static int qualityColor(int quality);

    void setPic(const std::string& text) { m_pic = text; }
    void setCanEquip(const std::string& text) { m_canEquip = text; }
    void setTalent(const std::string& text) { m_talent = text; }

    // The '|'-parts of pic; "" where the text has too few parts.
    std::string pic_1() const { return picPart(0); }
    std::string pic_2() const { return picPart(1); }
    std::string pic_animation_attack() const { return picPart(2); }
    std::string pic_animation_defend() const { return picPart(3); }
    std::string pic_400_400() const { return picPart(4); }
    std::string pic_90_100() const { return picPart(5); }
    // "" or "0" gives no talents.
    std::vector<int> talent() const;
    // One group of accepted equipment sub-types per slot 1..6.
    std::vector<std::vector<int>> canEquip() const;
    // The group of slot 1..6; empty for any other slot or one beyond the groups present.
    std::vector<int> canEquipByType(int slot) const;

    int id = 0;
    std::string name;
    int profession = 0;
    int size = 0;
    int command = 0;
    int command_add = 0;
    int c_u_q = 0;
    int takeo = 0;
    int takeo_add = 0;
    int t_u_q = 0;
    int strategy = 0;
    int strategy_add = 0;
    int s_u_q = 0;
    // 0..6, the index of the quality tables.
    int quality = 0;
    int attack = 0;
    int attack_add = 0;
    int attack_type = 0;
    int attack_range = 0;
    int move_speed = 0;
    int defense_1 = 0;
    int defense_1_add = 0;
    int defense_2 = 0;
    int defense_2_add = 0;
    int defense_3 = 0;
    int defense_3_add = 0;
    int crit = 0;
    int crit_add = 0;
    int block = 0;
    int block_add = 0;
    int tenacity = 0;
    int tenacity_add = 0;
    int wreck = 0;
    int wreck_add = 0;
    int skill_atk = 0;
    int skill_atk_add = 0;
    int skill_dfd = 0;
    int skill_dfd_add = 0;
    int life = 0;
    int life_add = 0;
    int anger_get = 0;
    int skill_point = 0;
    int type = 0;
    ItemInfo need_item;
    int need_prestige = 0;

private:
    std::string picPart(std::size_t index) const;

    std::string m_pic;
    std::string m_canEquip;
    std::string m_talent;
};

} // namespace Korvane
