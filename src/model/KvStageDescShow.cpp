// The description page: campaign stages list their named rewards without counts, invasion stages
// list every reward with its count and always the experience.
#include "model/KvStageDescShow.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageAwardItem.h"
#include "model/KvStageRes.h"
#include "model/KvStageTip.h"
#include "model/StageModel.h"
#include "model/YangSanModel.h"
#include "ui/KvColorLabel.h"

namespace Korvane {

namespace {

const eng::Color3B kGreen(0, 255, 0);

} // namespace

KvStageDescShow* KvStageDescShow::create() {
    auto* page = new KvStageDescShow();
    return eng::finishCreate(page, page->init());
}

bool KvStageDescShow::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    // The fixed 233 by 75 box hangs by its top left corner from y 160, so the description has the
    // room down to y 85, just above the score line.
    m_desc = eng::LabelTTF::create("", "Arial", 9, eng::Size(233, 75), eng::TextHAlignment::Left);
    m_score = KvColorLabel::label();
    m_caption = eng::LabelTTF::create(commonText("soldier_soul_stage"), "Arial", 10);
    if (!m_desc || !m_score || !m_caption) return false;
    m_desc->setColor(kColorPale);
    m_desc->setAnchorPoint(eng::Point(0, 1));
    m_desc->setPosition(eng::Point(10, 160));
    addChild(m_desc);
    m_score->setAnchorPoint(eng::Point(0, 0));
    m_score->setPosition(eng::Point(10, 80));
    addChild(m_score);
    // Has to follow the creation of m_score, which setScore writes to without a check.
    setScore(0);
    m_caption->setColor(kColorGold);
    m_caption->setAnchorPoint(eng::Point(0, 0));
    m_caption->setPosition(eng::Point(10, 66));
    addChild(m_caption);
    return true;
}

// Appending adds to what the label holds, so it is cleared first; caption and number are separate
// pieces because their colours differ.
void KvStageDescShow::setScore(int score) {
    m_score->clear();
    m_score->appendString(commonText("emeny_warscore"), kColorGold, "Arial", 10);
    m_score->appendString(KvString::format("%d", score)->getCString(), kGreen, "Arial", 10);
}

// Cells are made on demand up to index j and then reused by later stages, so the list only grows.
// The size before the push is the new cell's own index, which placeCell needs. Null means a cell
// could not be created; those made before it stay in the list.
KvStageAwardItem* KvStageDescShow::cellAt(std::size_t j) {
    while (m_cells.size() <= j) {
        KvStageAwardItem* cell = KvStageAwardItem::create(false);
        if (!cell) return nullptr;
        cell->setAnchorPoint(eng::Point(0, 0.5f));
        placeCell(cell, m_cells.size());
        addChild(cell);
        m_cells.push_back(cell);
    }
    return m_cells[j];
}

// Two cells to a row, filled left to right and then downwards; at / 2 is a whole-number division
// that gives the row. For a 40 by 40 cell at index 3, x is 140 + 10 = 150 and y is 100 - 50 - 28 =
// 22, or 100 + 20 - 50 = 70 in the team layout, which sits 48 higher throughout.
void KvStageDescShow::placeCell(KvStageAwardItem* cell, std::size_t at) const {
    const eng::Size size = cell->getContentSize();
    const float row = (size.height + 10) * static_cast<float>(at / 2);
    const float y = m_team ? 2 * (size.height + 10) + 20 - row : 2 * (size.height + 10) - row - 28;
    cell->setPosition(eng::Point((size.width + 100) * static_cast<float>(at % 2) + 10, y));
}

void KvStageDescShow::placeAll(bool team) {
    if (team == m_team) return;
    // Must be set before the loop below, because placeCell reads it. Cells created later pick up
    // the layout the same way, so an unchanged layout needs no work.
    m_team = team;
    const float lift = team ? 1.f : 0.f;
    // The team layout raises the score from y 80 to 143 and the caption from 66 to 119, into the
    // space of the description, which that page leaves blank.
    m_score->setPosition(eng::Point(10, 80 + 63 * lift));
    m_caption->setPosition(eng::Point(10, 66 + 53 * lift));
    for (std::size_t j = 0; j < m_cells.size(); ++j)
        placeCell(m_cells[j], j);
}

// Surplus cells are hidden rather than removed, ready for a stage with more rewards.
void KvStageDescShow::hideCellsFrom(std::size_t j) {
    for (; j < m_cells.size(); ++j)
        m_cells[j]->setVisible(false);
}

void KvStageDescShow::setRes(const StageModel* stage) {
    placeAll(false);
    m_awards.clear();
    const KvStageRes* res = stage ? stage->res : nullptr;
    if (!res) {
        m_desc->setString("");
        setScore(0);
        m_caption->setString(commonText("soldier_soul_stage_null"));
        hideCellsFrom(0);
        return;
    }
    m_desc->setString(res->desc);
    setScore(res->war_score);
    // The award list is completed before the first getAward call, as that searches it and returns
    // pointers into it, which a later push could invalidate.
    for (int id : res->rewards)
        KvStageTip::pushAward(m_awards, id);
    std::size_t j = 0;
    for (; j < res->rewards.size(); ++j) {
        KvStageAwardItem* cell = cellAt(j);
        // Cells follow the reward list, not m_awards: an id with no award gives null, which hides
        // its cell and leaves a gap instead of moving the later ones up.
        if (cell) cell->setAward(getAward(res->rewards[j]), false);
    }
    hideCellsFrom(j);
    m_caption->setString(commonText(res->rewards.empty() ? "soldier_soul_stage_null" : "soldier_soul_stage"));
    // Needed because showAllAwards hides the caption when its list is empty.
    m_caption->setVisible(true);
}

void KvStageDescShow::setRes(const KvInvadeRes* stage) {
    placeAll(false);
    m_awards.clear();
    m_desc->setString(commonText("invade_desc"));
    setScore(stage ? stage->war_score : 0);
    if (stage) {
        for (int id : stage->rewards)
            KvStageTip::pushAward(m_awards, id);
        // Added whatever its amount, so a stage that is not null shows at least this cell, after
        // its other rewards.
        m_awards.push_back(KvStageTip::gainAward("experience", "ui_exp.png", stage->exp));
    }
    showAllAwards();
}

void KvStageDescShow::setRes(const YangSanModel* stage) {
    // The only page that uses the raised team layout; the other two overloads switch back to the
    // normal one.
    placeAll(true);
    m_awards.clear();
    m_desc->setString("");
    setScore(stage ? stage->res.war_score : 0);
    if (stage) {
        for (int id : stage->res.reward)
            KvStageTip::pushAward(m_awards, id);
        m_awards.push_back(KvStageTip::gainAward("experience", "ui_exp.png", stage->res.exp));
        m_awards.push_back(KvStageTip::gainAward("SkillDot", "ui_skill.png", stage->res.skill_point));
    }
    showAllAwards();
}

// Here the cell index is the index in m_awards. After a null stage the list is empty, so every
// cell and the caption are hidden.
void KvStageDescShow::showAllAwards() {
    std::size_t j = 0;
    for (; j < m_awards.size(); ++j) {
        KvStageAwardItem* cell = cellAt(j);
        if (cell) cell->setAward(&m_awards[j], true);
    }
    hideCellsFrom(j);
    m_caption->setString(commonText("soldier_soul_stage"));
    m_caption->setVisible(!m_awards.empty());
}

// Returns the first match, so a reward id listed twice shows the same award in both cells.
const StageAward* KvStageDescShow::getAward(int rewardId) const {
    for (const StageAward& a : m_awards)
        if (a.source == rewardId) return &a;
    return nullptr;
}

} // namespace Korvane
