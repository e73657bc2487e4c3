/*
 * Edits one team slot: its general, position, soldier and three skills. A click opens a picker
 * through the seams, or for the position posts at once; a pick is posted to YangSanModelList with
 * this node as receiver, and the methods ending in Back redraw the part concerned. setRes draws
 * the whole slot. m_locked and m_shown hold what the skill slots display, while m_chosenSlot and
 * m_chosenSkill carry a skill pick over from the post to its redraw.
 */
#include "battle/KvYangSanLegion.h"

#include "engine/Log.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvLegionSeams.h"
#include "model/CropModel.h"
#include "model/GeneralModel.h"
#include "model/KvFigureRes.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

constexpr const char* kTag = "KvYangSanLegion";
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);

// Returns the value label, not the caption, so that callers can fill it in later. The value starts
// where the caption ends: a caption 60 wide puts it at x 75.
eng::LabelTTF* caption(eng::Node* parent, const char* key, float y) {
    eng::LabelTTF* label = eng::LabelTTF::create(commonText(key), "Arial", 10);
    label->setColor(kCaption);
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setPosition(eng::Point(15, y));
    parent->addChild(label);
    eng::LabelTTF* value = eng::LabelTTF::create("", "Arial", 10);
    value->setColor(kValue);
    value->setAnchorPoint(eng::Point(0, 0.5f));
    value->setPosition(eng::Point(15 + label->getContentSize().width, y));
    parent->addChild(value);
    return value;
}

// These pictures are decoration, so a missing one is skipped and does not fail init.
void sprite(eng::Node* parent, const char* frame, const eng::Point& at) {
    if (KvSprite* s = KvSprite::spriteWithFrameName(frame)) {
        s->setPosition(at);
        parent->addChild(s);
    }
}

} // namespace

KvYangSanLegion* KvYangSanLegion::create(KvButtonDelegate* backDelegate) {
    auto* legion = new KvYangSanLegion();
    // Must be set before init runs, as init hands it to the back button.
    legion->m_backDelegate = backDelegate;
    return eng::finishCreate(legion, legion->init());
}

KvYangSanLegion::~KvYangSanLegion() {
    // The posts pass this node as receiver, so the list is told when it goes away.
    YangSanModelList::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool KvYangSanLegion::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    sprite(this, "yangsan_corps_captain.png", eng::Point(107.5f, 243));
    sprite(this, "yangsan_corps_soldier.png", eng::Point(107.5f, 156.5f));
    sprite(this, "yangsan_corps_skill.png", eng::Point(107.5f, 104));
    m_generalCell = KvLegionSeams::generalCells().call(KvLegionSeams::kPart, nullptr);
    if (m_generalCell) {
        m_generalCell->setPosition(eng::Point(15, 170));
        addChild(m_generalCell, 1);
    }
    m_generalButton = KvButton::getCommonButtonV2(commonText("sel_general"), 5, "com_click.wav");
    m_posButton = KvButton::getCommonButtonV2(commonText("letout_general_back"), 5, "com_click.wav");
    m_soldierButton = KvButton::getCommonButtonV2(commonText("sel_soldier"), 4, "com_click.wav");
    m_back = KvButton::buttonWithImages("yangsan_corps_back_up.png", "yangsan_corps_back_down.png",
                                        "yangsan_corps_back_disable.png", "com_click.wav");
    if (!m_generalButton || !m_posButton || !m_soldierButton || !m_back) return false;
    const struct {
        KvButton* button;
        eng::Point at;
    } buttons[] = {{m_generalButton, eng::Point(153.5f, 220)},
                   {m_posButton, eng::Point(153.5f, 183)},
                   {m_soldierButton, eng::Point(168.5f, 132)},
                   {m_back, eng::Point(108, 15)}};
    for (const auto& b : buttons) {
        b.button->m_delegate = this;
        b.button->setPosition(b.at);
        addChild(b.button, 1);
    }
    // Overrides the delegate set in the loop: a press on back goes to the owner and does not reach
    // onButtonClick here.
    m_back->m_delegate = m_backDelegate;
    m_soldierName = caption(this, "soldier_havekind", 133);
    m_soldierName->setString(commonText("soldier_noneone"));
    m_soldierLevel = caption(this, "soldier_level", 120);
    m_skillPoints = caption(this, "general_needskill", 85);
    m_skillPoints->setString("9/9");
    const float slotX[3] = {55, 110, 165};
    for (int k = 0; k < 3; ++k) {
        // The seam also fills in m_skillButtons[k], which onButtonClick compares clicks against. A
        // slot that comes back null is left out, and showSkill allows for that.
        m_skillSlots[k] = KvLegionSeams::skillSlots().call(KvLegionSeams::kPart, this, &m_skillButtons[k]);
        if (!m_skillSlots[k]) continue;
        m_skillSlots[k]->setScale(0.8f);
        m_skillSlots[k]->setPosition(eng::Point(slotX[k], 62));
        addChild(m_skillSlots[k], 1);
        showSkill(k, nullptr);
    }
    lockSkill(1, true);
    lockSkill(2, true);
    // Each arrow stands about midway between two slots: 55 and 110 give 82.5, 110 and 165 give
    // 137.5.
    const float arrowX[2] = {83, 138};
    for (float x : arrowX) {
        if (KvSprite* arrow = KvSprite::spriteWithFrameName("barrack_green_arrow.png")) {
            arrow->setPosition(eng::Point(x, 63));
            addChild(arrow, 2);
            m_arrows.push_back(arrow);
        }
    }
    eng::LabelTTF* tip = eng::LabelTTF::create(commonText("general_skilltip"), "Arial", 9);
    tip->setColor(kValue);
    tip->setAnchorPoint(eng::Point(0.5f, 0));
    tip->setPosition(eng::Point(108, 29));
    addChild(tip);
    return true;
}

// Remembers the skill so that lockSkill can redraw the slot without being told it again. The lock
// is read from m_locked at this moment, so a changed flag must be set before the call.
void KvYangSanLegion::showSkill(int k, SkillModel* skill) {
    m_shown[k] = skill;
    if (m_skillSlots[k])
        KvLegionSeams::skillSlotShows().call(KvLegionSeams::kPart, m_skillSlots[k], skill, m_locked[k]);
}

void KvYangSanLegion::lockSkill(int k, bool locked) {
    m_locked[k] = locked;
    showSkill(k, m_shown[k]);
}

// Adds up the points of the skills the slot holds, leaving out index `except`: with costs 2, 3 and
// 4, leaving out index 1 gives 6. It reads the model's slot, not m_shown, so a choice not yet
// stored there is not counted.
int KvYangSanLegion::usedPoints(int except) const {
    if (!m_slot) return 0;
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        const SkillModel* skill = m_slot->skills[i];
        if (i != except && skill && skill->info) sum += skill->info->use_point;
    }
    return sum;
}

int KvYangSanLegion::skillPoints() const {
    return m_slot && m_slot->general ? m_slot->general->info().skill_point : 0;
}

void KvYangSanLegion::showPoints(int used) {
    m_skillPoints->setString(KvString::format("%d/%d", used, skillPoints())->m_text);
}

// Position 1 reads as front; another value, or no slot, reads as back.
void KvYangSanLegion::showPos() {
    const bool front = m_slot && m_slot->g_pos == 1;
    m_posButton->setTitle(commonText(front ? "letout_general_front" : "letout_general_back"));
}

void KvYangSanLegion::cacheSkill(const SkillModel* skill) {
    if (skill && skill->info && !skill->info->picture.empty())
        KvRCManager::cacheResource(this, skill->info->picture.c_str(), nullptr, nullptr);
}

// The full redraw, for a new slot or a changed general. Without a general all three skill slots
// are locked and emptied, and the position and soldier buttons are disabled.
void KvYangSanLegion::setRes(CropModel* slot) {
    // Stored first because showPos, setSoldierBack and showPoints below read m_slot rather than
    // the argument.
    m_slot = slot;
    const bool general = slot && slot->general;
    if (m_generalCell)
        KvLegionSeams::generalCellShows().call(KvLegionSeams::kPart, m_generalCell,
                                               general ? slot->general : nullptr);
    m_posButton->setIsEnable(general);
    m_soldierButton->setIsEnable(general);
    // With a general the first slot is open from the start; the other two stay locked until the
    // loop below finds a reason to open them.
    m_locked[0] = !general;
    m_locked[1] = true;
    m_locked[2] = true;
    if (!general) {
        for (int k = 0; k < 3; ++k)
            showSkill(k, nullptr);
        m_soldierName->setString(commonText("soldier_noneone"));
        m_soldierLevel->setString("");
        m_skillPoints->setString("0/0");
        return;
    }
    showPos();
    setSoldierBack();
    // A set skill opens the slot after it.
    std::uint8_t used = 0;
    // Settles locks and points before the slots are drawn. With a skill in the first slot only,
    // slots 0 and 1 are open and 2 stays locked.
    for (int k = 0; k < 3; ++k) {
        SkillModel* skill = slot->skills[k];
        if (skill) {
            m_locked[k] = false;
            if (k < 2) m_locked[k + 1] = false;
            if (skill->info) used = static_cast<std::uint8_t>(used + skill->info->use_point);
            cacheSkill(skill);
        }
    }
    for (int k = 0; k < 3; ++k)
        showSkill(k, slot->skills[k]);
    showPoints(used);
}

void KvYangSanLegion::onButtonClick(KvButton* button) {
    if (!button) return;
    KvLegionSeams::PickerAsk ask;
    // Handled before the check for a general, since an empty slot can only be filled by choosing
    // one.
    if (button == m_generalButton) {
        ask.mode = 1;
        ask.generals = this;
        KvLegionSeams::pickers().call(KvLegionSeams::kGeneralPicker, ask);
        return;
    }
    if (!m_slot || !m_slot->general) return;
    if (button == m_soldierButton) {
        ask.soldier = m_slot->soldier;
        ask.soldiers = this;
        KvLegionSeams::pickers().call(KvLegionSeams::kSoldierPicker, ask);
        return;
    }
    if (button == m_posButton) {
        // Position 1 becomes 2, anything else becomes 1. The title is left alone here and changes
        // in setGeneralPosBack.
        YangSanModelList::instance()->postsetGeneralPos(this, m_slot->g_pos == 1 ? 2 : 1);
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (button != m_skillButtons[k]) continue;
        if (m_locked[k]) return;
        SkillModel* current = m_slot->skills[k];
        // A stand-in skill shows the player's own skill that it stands for.
        if (current && current->info && current->info->is_replace)
            current = SkillModelList::instance()->getSkillModel(current->use_skill);
        // Counted from 0 here and in onSelSkill; the posts to the list count from 1.
        ask.slot = k;
        ask.profession = m_slot->general->info().profession;
        ask.skill = current;
        // Leaves out the skills of all three slots, the clicked one's included, by the use_skill
        // they are set under.
        for (const SkillModel* set : m_slot->skills)
            if (set) ask.exclude.push_back(set->use_skill);
        ask.skills = this;
        KvLegionSeams::pickers().call(KvLegionSeams::kSkillPicker, ask);
        return;
    }
}

// Only posts the choice; nothing is redrawn until setGeneralBack.
void KvYangSanLegion::onSelGeneralSel(GeneralModel* general) {
    if (!general) return;
    YangSanModelList::instance()->postsetGeneral(this, general->info().id);
}

void KvYangSanLegion::onSelSoldier(SoldierModel* soldier) {
    // Soldiers and skills belong to a general.
    if (!soldier || !soldier->res || !m_slot || !m_slot->general) return;
    YangSanModelList::instance()->postsetSoldier(this, soldier->res->id);
}

void KvYangSanLegion::onSelSkill(int slot, SkillModel* skill) {
    if (slot < 0 || slot > 2 || !skill || !skill->info || !m_slot || !m_slot->general) return;
    // Remembered for setSkillBack and unsetSkillBack, which take no arguments and would otherwise
    // not know which slot or skill was meant.
    m_chosenSlot = slot;
    m_chosenSkill = skill;
    const int useValues[3] = {m_slot->use_skill_1, m_slot->use_skill_2, m_slot->use_skill_3};
    // Picking the skill a slot already holds takes it out. The second test compares ids, for a
    // slot whose skill object differs from the picked one but which was set under the same id.
    // Slot 0 is posted as 1.
    if (m_slot->skills[slot] == skill || useValues[slot] == skill->info->id)
        YangSanModelList::instance()->postunsetSkill(this, slot + 1);
    else
        YangSanModelList::instance()->postsetSkill(this, skill->info->id, slot + 1);
}

void KvYangSanLegion::setGeneralBack() {
    // Everything is redrawn, because the points, the locks and the enabled buttons all depend on
    // the general.
    setRes(m_slot);
}

void KvYangSanLegion::setGeneralPosBack() {
    showPos();
}

void KvYangSanLegion::setSkillBack() {
    if (!m_slot) return;
    const int k = m_chosenSlot;
    const int chosen = m_chosenSkill && m_chosenSkill->info ? m_chosenSkill->info->use_point : 0;
    // Counts the other two slots from the model and this one from the remembered choice, so the
    // sum is the same whether or not the slot already holds the new skill. Others costing 3 and 2
    // with a choice of 4 make 9: a general with 9 points passes, one with 8 does not.
    const int used = usedPoints(k) + chosen;
    if (used > skillPoints()) {
        // Over the general's points: the slot as the server now holds it, not the choice.
        eng::logInfo(kTag, "skill needs %d of %d points: shown as the slot holds it", used, skillPoints());
        setRes(m_slot);
        return;
    }
    // A set skill opens the slot after it, as in setRes; the third has none after it.
    if (k < 2) lockSkill(k + 1, false);
    showPoints(used);
    cacheSkill(m_chosenSkill);
    showSkill(k, m_chosenSkill);
}

void KvYangSanLegion::unsetSkillBack() {
    if (!m_slot) return;
    const int k = m_chosenSlot;
    showSkill(k, nullptr);
    // Emptying the middle slot closes the third again, unless the third holds a skill.
    if (k == 1 && !m_slot->skills[2] && !m_locked[2]) lockSkill(2, true);
    // The emptied slot is left out of the sum, so the total is right even if the model still holds
    // the old skill.
    showPoints(usedPoints(k));
}

// Also called by setRes for the soldier's part of the full redraw. A missing slot, soldier or
// resource gives the "none" text and clears the level, so nothing of the previous soldier remains.
void KvYangSanLegion::setSoldierBack() {
    SoldierModel* soldier = m_slot ? m_slot->soldier : nullptr;
    if (!soldier || !soldier->res) {
        m_soldierName->setString(commonText("soldier_noneone"));
        m_soldierLevel->setString("");
        return;
    }
    m_soldierName->setString(soldier->res->name);
    // The level is the science level of the soldier's type, looked up in SoldierModelList, not a
    // value kept in the slot.
    m_soldierLevel->setString(KvString::format(commonText("num_level"),
                                               SoldierModelList::instance()->getScienceLv(soldier->res->type))
                                  ->m_text);
}

} // namespace Korvane
