/*
 * Draws one legion and turns clicks into commands and requests whose replies come back to this
 * node. setRes takes the legion and redraws the general, the soldiers through drawSoldier and
 * placeFigures, and the skill slots. A click opens a picker, whose choice returns through
 * onSelSoldier or onSelSkill and is sent to CropModelList; the matching Back method then redraws
 * from the legion. Those replies carry no arguments, so m_skillSlot and m_skill keep what the last
 * skill choice was. The troops detail needs up to two replies, joined by m_troopData.
 */
#include "general/KvLegionShow.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvLegionSkillNode.h"
#include "general/KvSelSkillPanel.h"
#include "general/KvSelSoldierPanel.h"
#include "general/KvTroopsDetail.h"
#include "home/KvHubSeams.h"
#include "model/CropModel.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/GeneralDataModel.h"
#include "model/GeneralModel.h"
#include "model/KvFigureRes.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/TroopsDataModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr int kGuideDialog = 27;
// Where the general stands when the legion has no soldiers.
const eng::Point kGeneralAlone(110, 150);

// Fills rows of six, 30 apart, each row 15 lower than the one before. With left 10, figure 8 is in
// column 2 of row 1, at (70, 165); thirty figures make five rows, from y 180 down to 120.
eng::Point soldierPlace(int i, float left) {
    return eng::Point(static_cast<float>(i % 6) * 30 + left, 180 - static_cast<float>(i / 6) * 15);
}

// An empty slot or a skill without info costs nothing, so callers can add up slots without
// checking them.
int costOf(const SkillModel* skill) {
    return skill && skill->info ? skill->info->use_point : 0;
}

// A caption in orange with its value in pale yellow right after it; returns the value label.
eng::LabelTTF* captioned(eng::Node* parent, const char* caption, const std::string& value,
                         const eng::Point& at) {
    eng::LabelTTF* head =
        GeneralUi::label(parent, caption, 10, GeneralUi::kCaption, eng::Point(0, 0.5f), at, 2);
    const float width = head ? head->getContentSize().width : 0;
    return GeneralUi::label(parent, value, 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                            eng::Point(at.x + width, at.y), 2);
}

// A figure is an image and a plist of the same base name, held under the given owner. An empty
// name means there is no figure and is skipped, since it would ask for a file called just ".png".
void cacheFigure(void* owner, const std::string& name) {
    if (name.empty()) return;
    const std::string image = name + ".png", plist = name + ".plist";
    KvRCManager::cacheResource(owner, image.c_str(), plist.c_str(), nullptr);
}

} // namespace

KvLegionShow* KvLegionShow::create() {
    auto* node = new KvLegionShow();
    return eng::finishCreate(node, node->init());
}

// The models outlive this node and hold plain pointers to it, so they must be cleared before it
// goes. Each is cleared only while it still points here: another object may have registered since,
// and its registration must stay.
KvLegionShow::~KvLegionShow() {
    CropModelList* legions = CropModelList::instance();
    if (legions->listener == this) legions->listener = nullptr;
    if (GeneralDataModel::instance()->delegate == this) GeneralDataModel::instance()->delegate = nullptr;
    if (TroopsDataModel::instance()->delegate == this) TroopsDataModel::instance()->delegate = nullptr;
    KvRCManager::releaseResources(this, false);
}

bool KvLegionShow::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(278, 234));
    KvRCManager::cacheResource(this, "barrack_ground.jpg", nullptr, nullptr);
    GeneralUi::sprite(this, "barrack_ground.jpg", eng::Point(0, 1), eng::Point(0, 234), -2);
    GeneralUi::sprite(this, "barrack_set_soldier.png", eng::Point(0.5f, 0.5f), eng::Point(61, 83), -1);
    GeneralUi::sprite(this, "barrack_set_skill.png", eng::Point(0.5f, 0.5f), eng::Point(193, 83), -1);
    const struct {
        float x;
        bool mirrored;
    } clouds[] = {{17, false}, {103, true}, {142, false}, {243, true}};
    for (const auto& cloud : clouds) {
        KvSprite* c =
            GeneralUi::sprite(this, "re_cloud.png", eng::Point(0.5f, 0.5f), eng::Point(cloud.x, 83), -1);
        if (c && cloud.mirrored) c->setScaleX(-1);
    }

    m_posButton = KvButton::getCommonButtonV2(commonText("Letout"), 65538, "com_click.wav");
    m_detailButton = KvButton::getCommonButtonV2(commonText("Detail"), 65538, "com_click.wav");
    m_soldierButton = KvButton::getCommonButtonV2(commonText("sel_soldier"), 2, "com_click.wav");
    if (!m_posButton || !m_detailButton || !m_soldierButton) return false;
    const struct {
        KvButton* button;
        eng::Point at;
    } buttons[] = {{m_posButton, {248, 220}}, {m_detailButton, {180, 220}}, {m_soldierButton, {60, 16}}};
    for (const auto& b : buttons) {
        b.button->setPosition(b.at);
        b.button->m_delegate = this;
        addChild(b.button, 3);
    }

    m_soldierName = captioned(this, commonText("soldier_havekind"), commonText("soldier_noneone"), {5, 60});
    m_soldierLevel = captioned(this, commonText("soldier_level"), "0", {5, 45});
    // The "6/9" is only a starting text; showSkillPoints overwrites it as soon as setRes gets a
    // legion with a general.
    m_skillPoints = captioned(this, commonText("general_needskill"), "6/9", {120, 60});
    GeneralUi::label(this, commonText("general_skilltip"), 10, GeneralUi::kGreen, eng::Point(0.5f, 0),
                     eng::Point(203, -2), 2);
    if (!m_soldierName || !m_soldierLevel || !m_skillPoints) return false;

    // Slots stand at x 142, 197 and 252, with the arrows at 170 and 225 between them. Only the
    // first starts unlocked; setRes decides anew for each legion.
    for (int k = 0; k < 3; ++k) {
        KvLegionSkillNode* slot = KvLegionSkillNode::create();
        if (!slot) return false;
        slot->setAnchorPoint(eng::Point(0.5f, 0.5f));
        slot->setPosition(eng::Point(142 + 55.0f * k, 34));
        slot->getButton()->m_delegate = this;
        if (k > 0) slot->setLock(true);
        addChild(slot, 2);
        m_skillNodes[k] = slot;
    }
    m_arrows[0] =
        GeneralUi::sprite(this, "barrack_green_arrow.png", eng::Point(0.5f, 0.5f), eng::Point(170, 34), 2);
    m_arrows[1] =
        GeneralUi::sprite(this, "barrack_green_arrow.png", eng::Point(0.5f, 0.5f), eng::Point(225, 34), 2);

    // The figures are first made from the resource with id 1, before a legion is known. The name
    // is remembered so that drawSoldier can tell whether a legion's soldiers look different and
    // need new figures.
    SoldierModelList* soldiers = SoldierModelList::instance();
    const KvFigureRes* soldierRes = soldiers->getRes(1, KvFigureRes::Soldier);
    m_soldierFigureName = soldierRes ? soldierRes->attackAnimation : std::string();
    cacheFigure(this, m_soldierFigureName);
    for (int i = 0; i < kSoldierFigures; ++i) {
        // All thirty are made once and hidden. Later code shows, moves or swaps them but keeps
        // their number, and placeFigures relies on that when it indexes up to kSoldierFigures.
        eng::Node* figure =
            makeFigure(m_soldierFigureName, KvFigureRes::Soldier, nullptr, soldierPlace(i, 10));
        figure->setVisible(false);
        m_soldierFigures.push_back(figure);
    }
    const KvFigureRes* generalRes = soldiers->getRes(1, KvFigureRes::General);
    const std::string generalName = generalRes ? generalRes->attackAnimation : std::string();
    cacheFigure(this, generalName);
    m_generalFigure = makeFigure(generalName, KvFigureRes::General, nullptr, kGeneralAlone);
    m_generalFigure->setVisible(false);

    Errand* errand = Errand::instance();
    errand->checkGuideButton(109016, m_posButton);
    // Registered last, since the tutorial is handed buttons and the first skill slot, which must
    // exist by then.
    if (errand->isLegionGuide()) {
        errand->registerGuideData(205025, kGuideDialog, m_soldierButton);
        errand->registerGuideData(109016, kGuideDialog, m_posButton);
        errand->registerGuideData(205049, kGuideDialog, m_skillNodes[0]);
    }
    return true;
}

// An empty name, or a maker that returns null, leads to a plain node, so positions and visibility
// can still be set on the result. The caller must store what is returned: old has been taken off
// this node and its pointer may no longer be used.
eng::Node* KvLegionShow::makeFigure(const std::string& name, int kind, eng::Node* old, const eng::Point& at) {
    eng::Node* figure = name.empty() ? nullptr : KvHubSeams::figures().call(KvHubSeams::kFigure, name, kind);
    if (!figure) figure = eng::Node::create();
    figure->setAnchorPoint(eng::Point(0, 0.5f));
    figure->setPosition(at);
    // Position and visibility are copied before old is removed, as it may be destroyed by the
    // removal. With an old figure its own place wins and the argument at has no effect.
    if (old) {
        figure->setPosition(old->getPosition());
        figure->setVisible(old->isVisible());
        old->removeFromParentAndCleanup(true);
    }
    addChild(figure, 1);
    return figure;
}

KvLegionSkillNode* KvLegionShow::getSkillNode(int slot) const {
    return slot >= 0 && slot < 3 ? m_skillNodes[slot] : nullptr;
}

void KvLegionShow::setRes(CropModel* legion) {
    m_legion = legion;
    // The legion is stored even when the show is hidden, so onButtonClick and the reply methods
    // have to check for a general themselves. What was drawn before stays, only unseen.
    if (!legion || !legion->general) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const std::string animation = legion->general->info().pic_animation_attack();
    cacheFigure(this, animation);
    // Made anew on each call, taking the old figure's place for the moment; drawSoldier below then
    // moves it to suit the legion, so it has to come after this.
    m_generalFigure = makeFigure(animation, KvFigureRes::General, m_generalFigure, kGeneralAlone);
    m_generalFigure->setVisible(true);
    m_soldier = legion->soldier;
    drawSoldier();

    // A slot is open when it is filled or when the one before it is, and the first is open in any
    // case. With only slot 1 filled, slots 1 and 2 are open and 3 is locked; with only slot 2
    // filled, all three are open; with only slot 3 filled, slot 2 stays locked.
    m_skillNodes[0]->setLock(false);
    m_skillNodes[1]->setLock(true);
    m_skillNodes[2]->setLock(true);
    int sum = 0;
    for (int n = 1; n <= 3; ++n) {
        SkillModel* skill = legion->skills[n - 1];
        if (skill) {
            m_skillNodes[n - 1]->setLock(false);
            if (n == 1) m_skillNodes[1]->setLock(false);
            if (n >= 2) m_skillNodes[2]->setLock(false);
            sum += costOf(skill);
            // The picture is cached under this node before the slot is given the skill to show.
            if (skill->info) KvRCManager::cacheResource(this, skill->info->picture.c_str(), nullptr, nullptr);
        }
        m_skillNodes[n - 1]->setSkill(skill);
    }
    showSkillPoints(sum);
}

// Shows used against available: skills costing 3 and 2 on a general with 9 points read "5/9".
// Without a general the second number is 0.
void KvLegionShow::showSkillPoints(int sum) {
    const int points = m_legion && m_legion->general ? m_legion->general->info().skill_point : 0;
    m_skillPoints->setString(std::to_string(sum) + "/" + std::to_string(points));
}

// Leaves one slot out, so that a new skill for it can be weighed against the other two without
// counting the skill it replaces.
int KvLegionShow::skillPointsOf(int exceptSlot) const {
    int sum = 0;
    for (int k = 0; k < 3; ++k)
        if (k != exceptSlot && m_legion) sum += costOf(m_legion->skills[k]);
    return sum;
}

// Reads the legion's soldier, not m_soldier, which may be a choice not yet confirmed. The figures
// are hidden when there is no soldier type, and kept for the next one.
void KvLegionShow::drawSoldier() {
    const SoldierModel* soldier = m_legion ? m_legion->soldier : nullptr;
    if (!soldier || !soldier->res) {
        m_soldierName->setString(commonText("soldier_noneone"));
        m_soldierLevel->setString("");
        for (eng::Node* figure : m_soldierFigures)
            figure->setVisible(false);
        m_generalFigure->setPosition(kGeneralAlone);
        return;
    }
    m_soldierName->setString(soldier->res->name);
    m_soldierLevel->setString(GeneralUi::format(
        commonText("num_level"), {SoldierModelList::instance()->getScienceLv(soldier->res->type)}));
    const std::string name = soldier->res->attackAnimation;
    // Thirty figures are costly to rebuild, so this happens only when the animation differs from
    // the one they were made with.
    if (name != m_soldierFigureName) {
        cacheFigure(this, name);
        m_soldierFigureName = name;
        // The loop variable is a reference so that each new node takes its predecessor's entry in
        // the vector; a copy would leave pointers to removed nodes.
        for (eng::Node*& figure : m_soldierFigures)
            figure = makeFigure(name, KvFigureRes::Soldier, figure, figure->getPosition());
    }
    for (eng::Node* figure : m_soldierFigures)
        figure->setVisible(true);
    placeFigures();
}

// With g_pos 1 the general stands at x 205 and the soldiers fill x 10 to 160; otherwise he stands
// at 10 and they fill 50 to 200. His height of 150 is that of the middle one of the five rows.
void KvLegionShow::placeFigures() {
    if (!m_legion || !m_legion->soldier) {
        m_generalFigure->setPosition(kGeneralAlone);
        return;
    }
    const bool front = m_legion->g_pos == 1;
    m_generalFigure->setPosition(eng::Point(front ? 205 : 10, 150));
    for (int i = 0; i < kSoldierFigures; ++i)
        m_soldierFigures[static_cast<std::size_t>(i)]->setPosition(soldierPlace(i, front ? 10 : 50));
}

// The slot isn't checked here, so it must be 0 to 2, as in the loop of onButtonClick.
SkillModel* KvLegionShow::currentSkillOf(int slot) const {
    SkillModel* skill = m_legion ? m_legion->skills[slot] : nullptr;
    if (skill && skill->info && skill->info->is_replace)
        return SkillModelList::instance()->getSkillModel(skill->use_skill);
    return skill;
}

void KvLegionShow::onButtonClick(KvButton* button) {
    if (!m_legion || !m_legion->general) return;
    Errand* errand = Errand::instance();
    CropModelList* legions = CropModelList::instance();
    if (button == m_posButton) {
        // Position 1 becomes 2 and the rest become 1. The figures stay put until
        // setGeneralPosBack. Without soldiers there is nothing to stand before or behind, so no
        // command is sent.
        if (m_legion->soldier) {
            legions->setGeneralPos(this, m_legion->c_id, m_legion->g_id, m_legion->g_pos == 1 ? 2 : 1);
        } else {
            m_generalFigure->setPosition(kGeneralAlone);
        }
        return;
    }
    if (button == m_soldierButton) {
        // Autoreleased before init, so a picker whose init fails needs no clean-up here; it just
        // isn't shown.
        auto* picker = new KvSelSoldierPanel();
        picker->autorelease();
        picker->m_delegate = this;
        if (picker->init(m_legion->soldier)) picker->showInScene(true);
        return;
    }
    if (button == m_detailButton) {
        // A flag left from the last pair would open the sheet on the general alone.
        m_troopData = false;
        // Troop data are asked for before general data because PostGeneralData opens the sheet and
        // by then needs to know how the troop request ended. Without soldiers only the general is
        // asked for.
        if (m_legion->soldier) {
            TroopsDataModel::instance()->delegate = this;
            TroopsDataModel::instance()->onPostGeneralModel(m_legion->g_id, m_legion->s_id, 1);
        }
        GeneralDataModel::instance()->delegate = this;
        GeneralDataModel::instance()->onPostGeneralModel(m_legion->g_id);
        return;
    }
    // Each slot's button opens the picker for that slot, limited by the general's profession and
    // told the skill now held. Only the first slot is part of the tutorial.
    for (int k = 0; k < 3; ++k) {
        if (button != m_skillNodes[k]->getButton()) continue;
        auto* picker = new KvSelSkillPanel();
        picker->autorelease();
        if (!picker->init(k, m_legion->general->info().profession, currentSkillOf(k), nullptr)) return;
        picker->m_delegate = this;
        picker->showInScene(true);
        if (k == 0 && errand->isLegionGuide()) errand->guideStepFinish();
        return;
    }
}

void KvLegionShow::onSelSoldier(SoldierModel* soldier) {
    m_soldier = soldier;
    if (!m_legion || !soldier || !soldier->res) return;
    CropModelList::instance()->setSoldier(this, m_legion->c_id, m_legion->g_id, soldier->res->id);
}

// Slot and skill are kept for setSkillBack and unsetSkillBack. Choosing the skill already in the
// slot takes it off; another one replaces it. The slot counts from 0 here and from 1 in the
// commands.
void KvLegionShow::onSelSkill(int slot, SkillModel* skill) {
    if (slot < 0 || slot > 2) return;
    m_skillSlot = slot;
    m_skill = skill;
    if (!m_legion || !skill || !skill->info) return;
    CropModelList* legions = CropModelList::instance();
    const SkillModel* held = m_legion->skills[slot];
    // A replacement skill was shown in the picker as its use_skill, so that match counts as the
    // same one: with a held skill whose use_skill is 12, choosing skill 12 unsets the slot.
    if (held && (held == skill || held->use_skill == skill->info->id)) {
        legions->unsetSkill(this, m_legion->c_id, m_legion->g_id, slot + 1);
    } else {
        legions->setSkill(this, m_legion->c_id, m_legion->g_id, skill->info->id, slot + 1);
    }
}

void KvLegionShow::setSoldierBack() {
    drawSoldier();
}

void KvLegionShow::setGeneralPosBack() {
    placeFigures();
    Errand* errand = Errand::instance();
    if (errand->isLegionGuide()) errand->guideStepFinish();
}

// The check only logs. If the other slots cost 5, the new skill 3 and the general has 7 points, 8
// exceeds 7 and a warning is written, but the redraw goes on.
void KvLegionShow::setSkillBack() {
    if (m_legion && m_legion->general &&
        skillPointsOf(m_skillSlot) + costOf(m_skill) > m_legion->general->info().skill_point)
        eng::logWarning("KvLegionShow", "skill of slot %d exceeds the general's skill points",
                        m_skillSlot + 1);
    // The reply re-read the legion: draw what the server holds, within the points or not.
    setRes(m_legion);
    Errand* errand = Errand::instance();
    if (errand->isLegionGuide()) errand->guideStepFinish();
}

// The skill is taken out of the legion first, so that setRes works out the locks and the point
// total without it.
void KvLegionShow::unsetSkillBack() {
    if (m_legion) m_legion->removeSkill(m_skillSlot);
    setRes(m_legion);
}

// Only remembers the outcome; the sheet is opened by PostGeneralData.
void KvLegionShow::PostTroopsData(bool ok) {
    m_troopData = ok;
}

// The legion is checked again because it may have changed since the request. A legion with
// soldiers also needs its troop data to have arrived successfully, otherwise the sheet stays
// closed; one without soldiers opens on the general's reply alone.
void KvLegionShow::PostGeneralData(bool ok) {
    if (!ok || !m_legion || !m_legion->general) return;
    const bool hasTroop = m_legion->soldier != nullptr;
    if (hasTroop && !m_troopData) return;
    auto* detail = new KvTroopsDetail();
    detail->autorelease();
    if (!detail->init(hasTroop)) return;
    detail->showInScene(true);
    GeneralDataModel::instance()->loadSql(m_legion->g_id);
    detail->setRes(m_legion->general, m_legion->general->info(), m_legion->soldier);
}

} // namespace Korvane
