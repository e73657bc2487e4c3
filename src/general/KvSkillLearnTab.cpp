/*
 * Runs the skill learning page: type buttons on the left, a scrolling strip of skill icons below,
 * and the chosen skill's sheet with its costs. init builds the fixed parts and requests the skill
 * data; the reply fills the strip through show, which selects an icon and has changeItem write the
 * sheet. A press on the learn button sends a request and remembers its skill, and the reply raises
 * the level and refreshes icon and sheet. Costs are read from the local database and kept for the
 * tab's lifetime.
 */
#include "general/KvSkillLearnTab.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvSkillLearnItem.h"
#include "model/Errand.h"
#include "model/KvSkillInfo.h"
#include "model/ResourceListModel.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/UserData.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <cmath>

namespace Korvane {

namespace {

// The skill learning panel registers its close button under the same dialog number.
constexpr int kGuideDialog = 9;
// The strip counts as at its end this close to it: scroll offsets are floats.
constexpr float kEndSlack = 1;

// Places an empty value to the right of its caption: a caption at x 100, 40 wide, with a gap of 3
// gives x 143. The width is measured now, so this suits captions whose text is already final.
eng::LabelTTF* valueAfter(eng::Node* parent, eng::LabelTTF* caption, float gap, float size) {
    const eng::Point at = caption ? caption->getPosition() : eng::Point(0, 0);
    const float width = caption ? caption->getContentSize().width : 0;
    return GeneralUi::label(parent, "", size, GeneralUi::kValue, eng::Point(0, 0.5f),
                            eng::Point(at.x + width + gap, at.y), 1);
}

eng::LabelTTF* caption(eng::Node* parent, const char* text, const eng::Point& at) {
    return GeneralUi::label(parent, text, 10, GeneralUi::kCaption, eng::Point(0, 0.5f), at, 1);
}

const eng::Color3B& warn(bool shortOf) {
    return shortOf ? GeneralUi::kRed : GeneralUi::kValue;
}

} // namespace

KvSkillLearnTab* KvSkillLearnTab::create(SkillModel* skill) {
    auto* node = new KvSkillLearnTab();
    return eng::finishCreate(node, node->init(skill));
}

KvSkillLearnTab::~KvSkillLearnTab() {
    SkillModelList* skills = SkillModelList::instance();
    // The skill list outlives this tab and must not call it once it is gone. It is cleared only if
    // it still points here, so that another listener set meanwhile is kept.
    if (skills->listener == this) skills->listener = nullptr;
    // Pairs with the retain in init; the pointer is null if init failed before making the frame.
    if (m_frame) m_frame->release();
    KvRCManager::releaseResources(this, false);
}

bool KvSkillLearnTab::init(SkillModel* skill) {
    if (!eng::Node::init()) return false;
    const float W = eng::Director::instance()->getWinSize().width - 12;
    // Splits the area right of the type column: xm is its middle, xa and xb are the centres of its
    // halves. With W = 468 they are 279, 184.5 and 373.5.
    const float xm = 90 + (W - 90) / 2, xa = 90 + (W - 90) / 4, xb = xm + (W - 90) / 4;
    setContentSize(eng::Size(W, 265));

    m_column = eng::Node::create();
    m_column->setContentSize(eng::Size(80, 265));
    m_column->setAnchorPoint(eng::Point(0, 0.5f));
    m_column->setPosition(eng::Point(5, 132.5f));
    addChild(m_column, 1);
    if (KvSprite* line =
            GeneralUi::sprite(m_column, "com_line_1.png", eng::Point(0.5f, 0.5f), eng::Point(85, 132.5f))) {
        line->setRotation(90);
        // Scaling applies along the line's own length, which the rotation has turned upright, so
        // it spans the column's height of 265.
        if (line->getContentSize().width > 0) line->setScaleX(265 / line->getContentSize().width);
    }
    const float ys[3] = {217.5f, 132.5f, 47.5f};
    if (!m_types.build(m_column, "skill", "skill_select.png", ys, this)) return false;
    m_frame = GeneralUi::box(nullptr, "common_check.png", eng::Size(51, 51), eng::Point(0.5f, 0.5f),
                             eng::Point(0, 0));
    if (!m_frame) return false;
    // The frame wanders between the tab and the icons, which show destroys. The extra reference
    // keeps it alive while it has no parent.
    m_frame->retain();
    m_frame->setVisible(false);
    addChild(m_frame, -1);

    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(W - 120, 45));
    m_clip->setPosition(eng::Point(95, 20));
    addChild(m_clip, 1);
    if (KvSprite* arrow =
            GeneralUi::sprite(this, "sale_add.png", eng::Point(0.5f, 0.5f), eng::Point(0, 44), 2)) {
        arrow->setScaleX(-1);
        // Placed in a second step because the position depends on the image's own width: with W =
        // 468 and an arrow 20 wide, its centre is at 451.
        arrow->setPosition(eng::Point(W - arrow->getContentSize().width / 2 - 7, 44));
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloatY(arrow, 3);
        m_arrow = arrow;
    }
    GeneralUi::label(this, commonText("skill_prestige_tip"), 9.5f, GeneralUi::kValue, eng::Point(0, 0),
                     eng::Point(95, 5), 1);
    eng::LabelTTF* mine = GeneralUi::label(this, commonText("soldier_my_prestige"), 9.5f, GeneralUi::kCaption,
                                           eng::Point(0, 0), eng::Point(W - 95, 5), 1);
    m_prestige = GeneralUi::label(this, std::to_string(UserData::instance()->getPrestige()), 9.5f,
                                  GeneralUi::kValue, eng::Point(0, 0),
                                  eng::Point(W - 95 + (mine ? mine->getContentSize().width : 0) + 2, 5), 1);

    GeneralUi::sprite(this, "skill_content.png", eng::Point(0.5f, 0), eng::Point(xa, 240), 1);
    GeneralUi::sprite(this, "skill_learn.png", eng::Point(0.5f, 0), eng::Point(xb, 240), 1);
    for (float x : {xa, xb})
        if (KvSprite* line =
                GeneralUi::sprite(this, "com_line_1.png", eng::Point(0.5f, 0.5f), eng::Point(x, 234), 1))
            line->setScaleX(1.2f);
    if (KvSprite* line =
            GeneralUi::sprite(this, "com_line_1.png", eng::Point(0.5f, 0.5f), eng::Point(xm, 167), 1)) {
        line->setRotation(90);
        line->setScaleX(3);
    }
    if (KvSprite* line =
            GeneralUi::sprite(this, "com_line_1.png", eng::Point(0.5f, 0.5f), eng::Point(xm, 80), 1))
        if (line->getContentSize().width > 0) line->setScaleX((W - 120) / line->getContentSize().width);
    KvSprite* frame =
        GeneralUi::sprite(this, "com_op_talent.png", eng::Point(0.5f, 0.5f), eng::Point(113.5f, 215), 1);
    const float frameWidth = frame ? frame->getContentSize().width : 40;
    // Brings the frame to a width of 27. The name starts 20 beyond its right edge, at 113.5 + 13.5
    // + 20 = 147.
    if (frame && frameWidth > 0) frame->setScale(27 / frameWidth);
    m_name = GeneralUi::label(this, "", 10, GeneralUi::kCaption, eng::Point(0, 0.5f),
                              eng::Point(113.5f + 27.0f / 2 + 20, 215), 1);
    m_level = valueAfter(this, caption(this, commonText("skill_lv"), {100, 180}), 3, 10);
    m_role = valueAfter(this, caption(this, commonText("skill_work"), {xm - 95, 180}), 3, 10);
    m_points = valueAfter(this, caption(this, commonText("skill_point"), {100, 165}), 3, 10);
    m_anger = valueAfter(this, caption(this, commonText("skill_anger"), {xm - 95, 165}), 3, 10);
    m_intro = GeneralUi::label(this, "", 9, eng::Color3B::WHITE, eng::Point(0, 1), eng::Point(100, 150), 1);
    // Starting at x 100, this width makes the text end exactly at xm.
    if (m_intro) m_intro->setDimensions(eng::Size((W - 90) / 2 - 10, 60));

    // Three captions start empty because their wording depends on whether the skill is to be
    // learnt or upgraded. changeItem fills them and then moves the values beside them; the owned
    // points have a fixed caption and get their place at once.
    m_captions[0] = caption(this, "", {xm + 10, 215});
    m_captions[1] = caption(this, "", {xm + 10, 200});
    eng::LabelTTF* owned = caption(this, commonText("skill_havePoint"), {xm + 10, 185});
    m_captions[2] = caption(this, "", {xm + 10, 170});
    // The values stand a fixed 23 after where their captions begin to be written.
    m_needPrestige =
        GeneralUi::label(this, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f), {xm + 10, 215}, 1);
    m_pointCost = GeneralUi::label(this, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f), {xm + 10, 200}, 1);
    m_ownedPoints = valueAfter(this, owned, 23, 10);
    m_coinCost = GeneralUi::label(this, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f), {xm + 10, 170}, 1);
    m_learn = KvButton::getCommonButtonV2(commonText("Learn"), 65538, "com_click.wav");
    // The reply handlers and changeItem use these without null checks, so init fails if one is
    // missing.
    if (!m_learn || !m_name || !m_level || !m_role || !m_points || !m_anger || !m_intro || !m_needPrestige ||
        !m_pointCost || !m_ownedPoints || !m_coinCost || !m_captions[0] || !m_captions[1] || !m_captions[2])
        return false;
    m_learn->setPosition(eng::Point(xb, 120));
    // Stays off until changeItem has compared the prestige for a selected skill.
    m_learn->setIsEnable(false);
    m_learn->m_delegate = this;
    addChild(m_learn, 2);
    // Shares the learn button's place; changeItem shows one of the two and hides the other.
    m_topTip =
        GeneralUi::label(this, "", 12, GeneralUi::kGreen, eng::Point(0.5f, 0.5f), eng::Point(xb, 120), 2);
    if (!m_topTip) return false;
    m_topTip->setVisible(false);

    m_skill = skill;
    // Requested after the children exist and m_skill is stored, since the reply handler needs
    // both.
    SkillModelList::instance()->getSevData(this);
    Errand* errand = Errand::instance();
    if (errand->isSkillGuide()) {
        errand->registerGuideData(205045, kGuideDialog, m_types.button(2));
        errand->registerGuideData(205047, kGuideDialog, m_learn);
    }
    return true;
}

// Opens the page that holds the skill the window was opened for, or type 1 when there is none.
void KvSkillLearnTab::onSkillGetDataBack() {
    show(m_skill && m_skill->info ? m_skill->info->type : 1, m_skill);
}

void KvSkillLearnTab::show(int type, SkillModel* skill) {
    // The frame may hang on an icon of the old strip. It is taken back without cleanup before that
    // strip is destroyed.
    if (m_frame->getParent() != this) {
        m_frame->removeFromParentAndCleanup(false);
        addChild(m_frame, -1);
    }
    m_frame->setVisible(false);
    // m_items and m_selected point into the strip, so they are reset together with it.
    if (m_strip) m_strip->removeFromParentAndCleanup(true);
    m_strip = nullptr;
    m_items.clear();
    m_selected = nullptr;
    m_strip = KvXScrollLayer::create();
    if (!m_strip) return;
    const eng::Size strip = m_clip->getContentSize();
    m_strip->setContentSize(strip);
    m_strip->m_scrollEnabled = true;
    m_strip->m_pageWidth = 0;
    m_strip->m_delegate = this;
    m_clip->addChild(m_strip);

    std::vector<SkillModel*> skills;
    SkillModelList::instance()->getSkilllist(type, skills);
    const int officer = UserData::instance()->getOffer();
    const float k = eng::Director::instance()->getWinSize().width > 480 ? 7 : 6;
    float w = 0, gap = 0;
    KvSkillLearnItem* chosen = nullptr;
    Errand* errand = Errand::instance();
    for (SkillModel* s : skills) {
        // Leaves out skills whose learn_lv is above the player's getOffer value; equal is enough.
        if (!s || !s->info || s->info->learn_lv > officer) continue;
        KvRCManager::cacheResource(this, s->info->picture.c_str(), nullptr, nullptr);
        KvSkillLearnItem* item = KvSkillLearnItem::create();
        if (!item) continue;
        item->setRes(s);
        // The first icon's width fixes the spacing so that k icons fill the strip exactly. With a
        // strip of 348, k = 6 and icons 40 wide, the gap is 18, so icons start at 9, 67 and so on
        // in steps of 58.
        if (m_items.empty()) {
            w = item->getContentSize().width;
            gap = (strip.width - k * w) / k;
        }
        // Counts the icons added so far and not the skills visited, so a skipped skill leaves no
        // hole.
        item->setPosition(eng::Point(gap / 2 + (w + gap) * static_cast<float>(m_items.size()), 0));
        item->getButton()->m_delegate = this;
        m_strip->addChild(item);
        m_items.push_back(item);
        if (skill && s == skill) chosen = item;
        if (errand->isSkillGuide() && s->info->id == 3) errand->registerGuideData(205046, kGuideDialog, item);
    }
    if (!m_items.empty()) {
        // The wanted skill may be of another type or filtered out above; then the first icon is
        // selected.
        select(chosen ? chosen : m_items[0]);
        changeItem();
    }
    // The true width is known only after the loop. Eight icons in steps of 58 make 464, wider than
    // a strip of 348, so the arrow shows.
    const float content = static_cast<float>(m_items.size()) * (w + gap);
    m_strip->setContentSize(eng::Size(content, strip.height));
    if (m_arrow) m_arrow->setVisible(content > strip.width);
}

// Moves the frame but leaves the sheet as it is, so callers follow it with changeItem.
void KvSkillLearnTab::select(KvSkillLearnItem* item) {
    m_selected = item;
    if (item) item->setSel(m_frame);
}

void KvSkillLearnTab::onXScroll(KvXScrollLayer* layer, float x) {
    if (!m_arrow || !layer) return;
    // Float offsets never quite reach the end: within a point of it counts.
    const float rest = x + layer->getContentSize().width - m_clip->getContentSize().width;
    m_arrow->setVisible(rest > kEndSlack);
}

// Returns the cost row for reaching the given level, or null if there is none or the database does
// not open. The pointer leads into m_skillUps, and a later call that adds a row may move the
// vector, so use it before calling again. Misses are not remembered and are queried anew.
const SkillUpInfo* KvSkillLearnTab::getSkillUp(unsigned char skillId, unsigned char level) {
    for (const SkillUpInfo& row : m_skillUps)
        if (row.s_id == skillId && row.lv == level) return &row;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return nullptr;
    bool found = false;
    if (KvDBReader* r =
            db->executeReader("select need_coin,need_skill_point from skill_up where s_id=? and lv=?",
                              {KvDatabase::Value(int(skillId)), KvDatabase::Value(int(level))})) {
        while (r->next()) {
            SkillUpInfo row;
            row.s_id = skillId;
            row.lv = level;
            row.need_coin = r->getInt("need_coin");
            row.need_skill_point = r->getInt("need_skill_point");
            // The first row adds the entry and further rows overwrite it, so one entry per skill
            // and level remains and the last row read wins.
            if (!found)
                m_skillUps.push_back(row);
            else
                m_skillUps.back() = row;
            found = true;
        }
    }
    db->close();
    return found ? &m_skillUps.back() : nullptr;
}

// Writes the whole sheet from the selected skill and the player's current values, so it has to run
// after a change of selection and after a level gain.
void KvSkillLearnTab::changeItem() {
    SkillModel* skill = m_selected ? m_selected->getSkill() : nullptr;
    if (!skill || !skill->info) return;
    const KvSkillInfo& info = *skill->info;
    UserData* user = UserData::instance();
    const int L = skill->lv;
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture =
        GeneralUi::sprite(this, info.picture.c_str(), eng::Point(0.5f, 0.5f), eng::Point(113.5f, 215), 2);
    m_name->setString(info.name);
    m_level->setString(std::to_string(L));
    m_anger->setString(std::to_string(info.need_anger));
    m_role->setString(commonText(("hero_type_" + std::to_string(info.type)).c_str()));
    m_points->setString(std::to_string(info.use_point));
    m_intro->setString(info.introduce);
    m_needPrestige->setString(std::to_string(info.need_prestige));
    m_needPrestige->setColor(warn(user->getPrestige() < info.need_prestige));
    m_ownedPoints->setString(std::to_string(user->getSkillPoint()));
    // Level 0 means not learnt yet. The same word serves as button title and as the beginning of
    // the three cost captions.
    const char* verb = commonText(L == 0 ? "Learn" : "Upgrade");
    m_learn->setTitle(verb);
    // Prestige alone switches the button; a shortage of points or coin shows as a red figure.
    m_learn->setIsEnable(info.need_prestige <= user->getPrestige());
    const char* const keys[3] = {"skill_needPrestige", "skill_needPoint", "skill_needMoney"};
    for (int i = 0; i < 3; ++i)
        m_captions[i]->setString(std::string(verb) + commonText(keys[i]));
    // The values follow their captions.
    eng::LabelTTF* values[3] = {m_needPrestige, m_pointCost, m_coinCost};
    // The captions have just changed their width, so the positions are worked out again: a caption
    // at 289, 60 wide, puts its value at 372.
    for (int i = 0; i < 3; ++i)
        values[i]->setPositionX(m_captions[i]->getPositionX() + m_captions[i]->getContentSize().width + 23);

    // A row holds the price of reaching its level, so a skill at level 3 shows row 4. The sum is
    // done in 64 bits, which cannot overflow an int level, and the cast keeps the low byte.
    const SkillUpInfo* next = getSkillUp(info.id, static_cast<unsigned char>(L + 1LL));
    // Without a next level the figures of the present level are shown. The second lookup runs only
    // when next is null, so no pointer from the first one is held across it.
    const SkillUpInfo* costs = next ? next : getSkillUp(info.id, static_cast<unsigned char>(L));
    if (costs) {
        m_pointCost->setString(std::to_string(costs->need_skill_point));
        m_pointCost->setColor(warn(user->getSkillPoint() < costs->need_skill_point));
        m_coinCost->setString(std::to_string(costs->need_coin));
        m_coinCost->setColor(warn(ResourceListModel::instance()->getCoin() < costs->need_coin));
    } else {
        m_pointCost->setString("");
        m_coinCost->setString("");
    }
    // No next row is taken as the top level: the tip then replaces the button.
    m_learn->setVisible(next != nullptr);
    m_topTip->setVisible(next == nullptr);
    if (!next) m_topTip->setString(GeneralUi::formatText(commonText("skill_learn_tip"), {info.name}));
}

void KvSkillLearnTab::onButtonClick(KvButton* button) {
    Errand* errand = Errand::instance();
    if (button == m_learn) {
        SkillModel* skill = m_selected ? m_selected->getSkill() : nullptr;
        if (!skill || !skill->info) return;
        if (!getSkillUp(skill->info->id, static_cast<unsigned char>(skill->lv + 1LL))) return;
        SkillModelList* skills = SkillModelList::instance();
        // The player may select another skill before the reply comes, so the reply is booked on
        // this one.
        m_pending = skill;
        // The level decides the request: above 0 it is an upgrade, otherwise a first learning,
        // which has its own reply handler.
        if (skill->lv > 0) {
            skills->upSkillLv(this, skill->info->id);
        } else {
            skills->learnSkill(this, skill->info->id);
        }
        return;
    }
    // A result of 0 means that no type button was pressed, and the search goes on among the icons.
    if (const int type = m_types.press(button)) {
        // Passing m_skill again selects the skill the window was opened for when its page is
        // reopened.
        show(type, m_skill);
        if (type == 3 && errand->isSkillGuide()) errand->guideStepFinish();
        return;
    }
    for (KvSkillLearnItem* item : m_items) {
        if (item->getButton() != button) continue;
        if (errand->isSkillGuide() && item->getSkill() && item->getSkill()->info &&
            item->getSkill()->info->id == 3)
            errand->guideStepFinish();
        // A press on the icon already selected leaves the sheet untouched, though the guide step
        // above still counts.
        if (item != m_selected) {
            select(item);
            changeItem();
        }
        return;
    }
}

void KvSkillLearnTab::onupSkillLvBack() {
    SkillModel* skill = m_pending ? m_pending : (m_selected ? m_selected->getSkill() : nullptr);
    // Cleared at once so that a later reply cannot be booked on this skill again.
    m_pending = nullptr;
    if (!skill || !skill->info) return;
    // Read before the level goes up: from level 2 the price paid is in row 3, whereas after the
    // increment the same expression would give row 4.
    const SkillUpInfo* row = getSkillUp(skill->info->id, static_cast<unsigned char>(skill->lv + 1LL));
    ++skill->lv;
    // The strip may show another type by now; then no icon matches and just the model changes.
    for (KvSkillLearnItem* item : m_items)
        if (item->getSkill() == skill) item->changeLV();
    if (row) {
        UserData* user = UserData::instance();
        // row is last used here, before changeItem may add to m_skillUps and move it.
        user->setSkillPoint(user->getSkillPoint() - row->need_skill_point);
    }
    // Runs after level and points are updated, so the next price and its warning colour are judged
    // by the new values.
    changeItem();
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_caozuo_katong.png", m_learn);
}

// A first learning is booked like an upgrade, from level 0 to 1, and then also finishes the guide
// step.
void KvSkillLearnTab::onlearnSkillBack() {
    onupSkillLvBack();
    Errand* errand = Errand::instance();
    if (errand->isSkillGuide()) errand->guideStepFinish();
}

void KvSkillLearnTab::ongetSkillPointBack() {
    m_ownedPoints->setString(std::to_string(UserData::instance()->getSkillPoint()));
}

} // namespace Korvane
