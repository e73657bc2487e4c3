// Filling and emptying a formation slot.
#include "model/CropModel.h"

#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

namespace Korvane {

void CropModel::emptySkill() {
    // The loop variable is a reference to the pointer, so the array entry itself is cleared and
    // the skill model is left alone.
    for (SkillModel*& skill : skills)
        skill = nullptr;
}

void CropModel::removeSkill(int i) {
    if (i >= 0 && i < 3) skills[i] = nullptr;
}

void CropModel::emptyGeneral() {
    // A general that a later member of the same block moved to another slot keeps that slot.
    if (general) {
        // The slot does not remember which kind it was filled as, so both fields are checked, and
        // each is cleared only if it still names this slot.
        if (general->c_id == pos) general->c_id = 0;
        if (general->teamPos == pos) general->teamPos = 0;
    }
    general = nullptr;
}

void CropModel::emptySoldier() {
    soldier = nullptr;
}

void CropModel::empty() {
    // pos is not reset: it identifies the slot, and emptyGeneral below still compares against it.
    g_pos = 1;
    id = c_id = uid = g_id = s_id = 0;
    need_anger = skill_1 = use_skill_1 = skill_lv_1 = 0;
    skill_2 = use_skill_2 = skill_lv_2 = linkage_2 = 0;
    skill_3 = use_skill_3 = skill_lv_3 = linkage_3 = 0;
    war_score = 0;
    emptySoldier();
    emptyGeneral();
    emptySkill();
    extra = 0;
    extraText.clear();
}

void CropModel::setGeneral(GeneralModel* model, int kind) {
    if (general) {
        // Corps slots are recorded in the general's c_id, other kinds in teamPos. Only the field
        // of this kind is released; the other placement stays.
        int& held = kind == Corps ? general->c_id : general->teamPos;
        if (held == pos) held = 0;
    }
    general = model;
    // A null model just leaves the slot without a general.
    if (model) (kind == Corps ? model->c_id : model->teamPos) = pos;
}

void CropModel::read(const eng::Dictionary* member, int kind) {
    // These four keep their old value when the key is absent, unlike the table fields below.
    replyInt(member, "id", id);
    replyInt(member, "c_id", c_id);
    replyInt(member, "uid", uid);
    replyInt(member, "pos", pos);
    const struct {
        const char* key;
        int CropModel::*field;
    } kAlways[] = {
        {"g_id", &CropModel::g_id},
        {"s_id", &CropModel::s_id},
        {"g_pos", &CropModel::g_pos},
        {"need_anger", &CropModel::need_anger},
        {"skill_1", &CropModel::skill_1},
        {"use_skill_1", &CropModel::use_skill_1},
        {"skill_lv_1", &CropModel::skill_lv_1},
        {"skill_2", &CropModel::skill_2},
        {"use_skill_2", &CropModel::use_skill_2},
        {"skill_lv_2", &CropModel::skill_lv_2},
        {"linkage_2", &CropModel::linkage_2},
        {"skill_3", &CropModel::skill_3},
        {"use_skill_3", &CropModel::use_skill_3},
        {"skill_lv_3", &CropModel::skill_lv_3},
        {"linkage_3", &CropModel::linkage_3},
        {"war_score", &CropModel::war_score},
    };
    for (const auto& f : kAlways) {
        // Zeroed first so that a key missing from this reply does not leave the previous reply's
        // value behind.
        this->*(f.field) = 0;
        replyInt(member, f.key, this->*(f.field));
    }
    // Done before the lookup, so the former general is released even when g_id is 0 or unknown.
    emptyGeneral();
    if (g_id > 0) {
        if (GeneralModel* model = GeneralListModel::instance()->getGeneralModel(g_id))
            setGeneral(model, kind);
    }
    emptySoldier();
    if (s_id > 0) soldier = SoldierModelList::instance()->getSoldierModel(s_id);
    emptySkill();
    const int skillIds[3] = {skill_1, skill_2, skill_3};
    const int useValues[3] = {use_skill_1, use_skill_2, use_skill_3};
    for (int n = 0; n < 3; ++n) {
        // Skipped entries stay null from emptySkill and nothing moves up: without skill_1, skill_2
        // still lands at index 1.
        if (skillIds[n] <= 0) continue;
        SkillModel* skill = SkillModelList::instance()->getSkillModel(skillIds[n]);
        if (!skill) continue;
        skill->use_skill = useValues[n];
        skills[n] = skill;
    }
}

} // namespace Korvane
