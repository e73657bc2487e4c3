/*
 * Builds the card of one army and keeps it in step with the replayed battle. setArmy must come
 * first: it stores the army and creates the labels and bars that the later updates write to.
 * dieSoldier, setMP and showSkill each check whether an event concerns this army, change the card
 * if so, and report the match as their result. Soldier count and anger are held in members, and
 * showSoldiers and showAnger redraw label and bar from them.
 */
#include "battle/KvGeneralHead.h"

#include "battle/KvFightArt.h"
#include "battle/KvFightBar.h"
#include "battle/KvFigure.h"
#include "battle/KvFigureHP.h"
#include "frame/KvRCManager.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListModel.h"
#include "model/KvArmyInfo.h"
#include "model/KvFigureRes.h"
#include "model/KvRoundMpData.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModelList.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

#include <cstdio>

namespace Korvane {

namespace {

eng::LabelTTF* addNumber(eng::Node* parent, const eng::Point& at) {
    eng::LabelTTF* label = eng::LabelTTF::create("", "Arial", 8);
    label->setColor(eng::Color3B(255, 255, 0));
    label->setAnchorPoint(eng::Point(0.5f, 0));
    label->setPosition(at);
    parent->addChild(label, 3);
    return label;
}

// The cast relies on the label coming from addNumber, which makes an LabelTTF. Two ints of up to
// 11 characters, the slash and the terminator need 24 bytes, so 32 are enough.
void showPair(eng::Node* label, int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    static_cast<eng::LabelTTF*>(label)->setString(text);
}

} // namespace

KvGeneralHead* KvGeneralHead::create() {
    KvGeneralHead* head = new KvGeneralHead();
    return eng::finishCreate(head, head->init());
}

// Pairs with the cacheResource calls in setArmy, which name this card as the owner of the portrait
// and skill pictures.
KvGeneralHead::~KvGeneralHead() {
    KvRCManager::releaseResources(this, false);
}

int KvGeneralHead::unitCount() const {
    return m_army ? static_cast<int>(m_army->soldiers.size()) : 0;
}

// Keeps the bare pointer, so the army must outlive the card or be replaced by null. Call it with
// an army once per card: it adds children and removes none. A null army leaves the card inert, as
// the event methods then return false.
void KvGeneralHead::setArmy(KvArmyInfo* army, int mode) {
    m_army = army;
    if (!army) return;
    setContentSize(eng::Size(61, 74));
    KvFightArt::addFrame(this, "war_general_ground.png", eng::Point(31.5f, 46.5f));
    if (army->generalRes && !army->generalRes->headPicture.empty()) {
        const std::string& head = army->generalRes->headPicture;
        KvRCManager::cacheResource(this, head.c_str(), nullptr, nullptr);
        m_portrait = KvFightArt::addFrame(this, head.c_str(), eng::Point(31.5f, 46.5f), 1);
    }
    KvFightArt::addFrame(this, "war_solder_bar_1.png", eng::Point(30, 16));
    KvFightArt::addFrame(this, "war_solder_bar_1.png", eng::Point(30, 6));
    KvFightArt::addFrame(this, "war_solder.png", eng::Point(8.5f, 16.5f));
    KvFightArt::addFrame(this, "war_qi.png", eng::Point(8.5f, 5.5f));
    KvFightArt::addFrame(this, "war_name_ground_small.png", eng::Point(31.5f, 29));
    KvFightArt::addFrame(this, "war_probability_ground.png", eng::Point(33, 69));
    KvFightArt::addFrame(this, "war_probability.png", eng::Point(40, 69));
    KvFightArt::addFrame(this, "war_probability.png", eng::Point(22, 69));
    m_over = KvFightArt::addFrame(this, "war_over.png", eng::Point(32.5f, 49), 2);
    if (m_over) m_over->setVisible(false);
    m_soldierBar = KvFightBar::create("war_solder_bar_2.png");
    m_soldierBar->setPosition(35.5f, 15);
    addChild(m_soldierBar, 1);
    m_angerBar = KvFightBar::create("war_qi_bar.png");
    m_angerBar->setPosition(35.5f, 5);
    addChild(m_angerBar, 1);

    // An icon keeps the index of its skill slot even when an earlier slot is empty, because
    // showSkill uses the same index for both arrays. Slots stand at x 14, 31 and 48; one without a
    // skill or picture stays null.
    for (int i = 0; i < 3; ++i) {
        const int id = army->skills[i][0];
        if (id == 0) continue;
        KvSkillInfo* skill = SkillModelList::instance()->getSkillInfo(id, false);
        if (!skill || skill->picture.empty()) continue;
        KvRCManager::cacheResource(this, skill->picture.c_str(), nullptr, nullptr);
        m_skills[i] = KvFightArt::addFrame(this, skill->picture.c_str(), eng::Point(14.0f + 17 * i, 72), 3);
        if (m_skills[i]) m_skills[i]->setScale(0.4f);
    }

    eng::Color3B colour(255, 174, 0);
    const std::string name = army->generalRes ? army->generalRes->name : army->name;
    // Mode 1 keeps the fixed orange; otherwise the general's quality picks the colour, with 0 when
    // there is no general record. The packed value is split by bytes: 0x00FF80 gives red 0, green
    // 255, blue 128.
    if (mode != 1) {
        const int quality =
            army->generalRes ? GeneralListModel::instance()->getGeneralInfoById(army->generalRes->id).quality
                             : 0;
        const int rgb = GeneralInfo::qualityColor(quality);
        colour = eng::Color3B(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                              static_cast<std::uint8_t>(rgb));
    }
    KvStrokeLabel* label = KvStrokeLabel::create(name.c_str(), "Arial", 8, colour, eng::Color3B(0, 0, 0), 1);
    label->setAnchorPoint(eng::Point(0.5f, 0));
    label->setPosition(30, 20);
    addChild(label, 3);
    char level[16];
    std::snprintf(level, sizeof level, "%d", army->generalLevel());
    static_cast<eng::LabelTTF*>(addNumber(this, eng::Point(19, 27)))->setString(level);

    // The unit list includes the general, so 9 units mean 8 soldiers. An empty list would give -1
    // and is held at 0 before the unsigned store.
    const int soldiers = unitCount() - 1;
    m_alive = static_cast<std::uint16_t>(soldiers > 0 ? soldiers : 0);
    m_soldierLabel = addNumber(this, eng::Point(34, 10));
    showSoldiers();
    m_anger = army->anger();
    m_angerLabel = addNumber(this, eng::Point(34, 0));
    showAnger();
    setScale(0.8f);
}

// The total comes from the unit list, which deaths do not shorten; just m_alive falls. With 6 of 8
// left the label reads 6/8 and the bar stands at 75.
void KvGeneralHead::showSoldiers() {
    const int soldiers = unitCount() - 1 > 0 ? unitCount() - 1 : 0;
    showPair(m_soldierLabel, m_alive, soldiers);
    m_soldierBar->setPercentage(static_cast<float>(KvFigureHP::percentOf(m_alive, soldiers)));
}

void KvGeneralHead::showAnger() {
    showPair(m_angerLabel, m_anger, m_army->maxAnger());
    m_angerBar->setPercentage(static_cast<float>(KvFigureHP::percentOf(m_anger, m_army->maxAnger())));
}

// Compares unit ids, not pointers, so the caller may pass its own copy of the record. A general's
// death greys the portrait and shows the over mark but leaves the soldier count alone.
bool KvGeneralHead::dieSoldier(const KvArmySoldier* unit) {
    if (!m_army || !unit) return false;
    for (const KvArmySoldier& own : m_army->soldiers) {
        if (own.unitId != unit->unitId) continue;
        if (unit->isGeneral) {
            if (m_portrait) m_portrait->setColor(eng::Color3B(100, 100, 100));
            if (m_over) m_over->setVisible(true);
        } else {
            // The count is unsigned, so going below 0 would wrap to 65535.
            if (m_alive > 0) --m_alive;
            showSoldiers();
        }
        return true;
    }
    return false;
}

// The entry carries the new anger itself, not a difference. The figure's bar goes through
// changeAnger, which lifts small positive values to 5, so 1 of 100 shows as 5 there and as 1 on
// the card.
bool KvGeneralHead::setMP(const KvRoundMpData& entry) {
    if (!m_army || entry.name != m_army->name) return false;
    m_anger = entry.value;
    showAnger();
    if (m_figure && m_figure->getHP()) m_figure->getHP()->changeAnger(entry.value);
    return true;
}

// True means the unit is this army's general, even if no icon shows the skill.
bool KvGeneralHead::showSkill(const KvArmySoldier* unit, int skillId) {
    if (!m_army || !unit || !m_army->generalUnit || m_army->generalUnit->unitId != unit->unitId) return false;
    for (int i = 0; i < 3; ++i) {
        if (m_army->skills[i][0] != skillId || !m_skills[i]) continue;
        // A pulse still running from an earlier use is stopped and its size reset, so two scalings
        // never compete for the icon. The new pulse takes 0.4 s and ends at the resting 0.4.
        m_skills[i]->stopAllActions();
        m_skills[i]->setScale(0.4f);
        m_skills[i]->runAction(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 0.8f), eng::ScaleTo::create(0.2f, 0.4f)}));
        break;
    }
    return true;
}

} // namespace Korvane
