// One slot of a legion formation: a general, a soldier type, up to three skills and a line. Also the
// slot record of team-campaign legions. Points at models it does not own.
#pragma once

#include <string>

namespace eng {
class Dictionary;
}

namespace Korvane {

class GeneralModel;
struct SoldierModel;
struct SkillModel;

class CropModel {
public:
    // Which field of the general records the slot: the player's corps or a team-campaign legion.
    enum Kind { Corps = 0, TeamCampaign = 1 };

    void emptySkill();
    void removeSkill(int i);
    // The general forgets the slot, unless it has moved on to another one meanwhile.
    void emptyGeneral();
    void emptySoldier();
    // Everything but the position.
    void empty();
    void setGeneral(GeneralModel* model, int kind);
    // Fills the slot from one member object.
    void read(const eng::Dictionary* member, int kind);

    GeneralModel* general = nullptr;
    SoldierModel* soldier = nullptr;
    SkillModel* skills[3] = {nullptr, nullptr, nullptr};
    int id = 0;
    int c_id = 0;
    int uid = 0;
    int g_id = 0;
    int s_id = 0;
    int pos = 0;
    int g_pos = 1;
    int need_anger = 0;
    int skill_1 = 0;
    int use_skill_1 = 0;
    int skill_lv_1 = 0;
    int skill_2 = 0;
    int use_skill_2 = 0;
    int skill_lv_2 = 0;
    int linkage_2 = 0;
    int skill_3 = 0;
    int use_skill_3 = 0;
    int skill_lv_3 = 0;
    int linkage_3 = 0;
    int war_score = 0;
    // Filled by other code; only emptied here.
    int extra = 0;
    std::string extraText;
};

} // namespace Korvane
