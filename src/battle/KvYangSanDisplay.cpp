/*
 * Builds one army view and then only updates it. init creates the ground picture, the reward box,
 * the figures (hidden at first) and the controls; setRes swaps and places the figures for a slot,
 * and setDatas refills the rewards and arranges the buttons for a leader or a member. The last
 * animation names are remembered, so figures are rebuilt only when a name changes. copyRewardList
 * hands on what the latest setDatas left in m_rewards.
 */
#include "battle/KvYangSanDisplay.h"

#include "battle/KvFigure.h"
#include "engine/Log.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/CropModel.h"
#include "model/GeneralInfo.h"
#include "model/GeneralModel.h"
#include "model/KvFigureRes.h"
#include "model/KvStageAwardItem.h"
#include "model/KvStageTip.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

constexpr float kWidth = 278;
constexpr float kHeight = 234;
// Where the general stands when no soldiers are beside him; setRes moves him to one side once they
// are.
const eng::Point kGeneralAlone(110, 150);
constexpr const char* kTag = "KvYangSanDisplay";

// Fills rows of six from the top, 30 apart across and 15 down; the integer division picks the row.
// Figure 0 stands at (10, 180), figure 6 starts the second row at (10, 165), and figure 29, the
// last, stands at (160, 120).
eng::Point soldierPlace(int i) {
    return eng::Point(static_cast<float>(i % 6) * 30 + 10, 180 - static_cast<float>(i / 6) * 15);
}

// Caches the picture and its plist under the owner, the same key the destructor releases by. An
// empty name stops here, since it would otherwise ask for a file called just ".png".
void cacheFigure(void* owner, const std::string& name) {
    if (name.empty()) return;
    const std::string image = name + ".png", plist = name + ".plist";
    KvRCManager::cacheResource(owner, image.c_str(), plist.c_str(), nullptr);
}

} // namespace

KvYangSanDisplay* KvYangSanDisplay::create(KvButtonDelegate* buttons) {
    auto* view = new KvYangSanDisplay();
    if (!view->init(buttons)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Figures cached for earlier slots are not released when setRes changes the animation; they stay
// under this owner until here.
KvYangSanDisplay::~KvYangSanDisplay() {
    KvRCManager::releaseResources(this, false);
}

// Hands back a node already added as a child, an empty one if the name is empty or the figure
// cannot be made, so callers can place and show it without a check. With an old node, place and
// visibility come from it and `at` goes unused; without one the new node starts hidden.
eng::Node* KvYangSanDisplay::makeFigure(const std::string& name, int kind, eng::Node* old,
                                        const eng::Point& at) {
    eng::Node* figure = nullptr;
    if (!name.empty()) {
        if (KvFigure* made = KvFigure::figureWithResFileNoHP(name.c_str(), kind)) {
            made->setAction(KvFigure::Stand, nullptr);
            figure = made;
        }
    }
    if (!figure) figure = eng::Node::create();
    figure->setAnchorPoint(eng::Point(0, 0.5f));
    figure->setPosition(at);
    // Place and visibility are read before the removal, because the parent may hold the last
    // reference to the old node.
    if (old) {
        figure->setPosition(old->getPosition());
        figure->setVisible(old->isVisible());
        old->removeFromParentAndCleanup(true);
    } else {
        figure->setVisible(false);
    }
    addChild(figure, 1);
    return figure;
}

bool KvYangSanDisplay::init(KvButtonDelegate* buttons) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    KvSprite* ground = KvSprite::spriteWithFrameName("barrack_ground.jpg");
    if (!ground) ground = KvSprite::createSpriteInit();
    ground->setAnchorPoint(eng::Point(0, 1));
    ground->setPosition(eng::Point(0, kHeight));
    addChild(ground);
    m_rewardBox = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(211, 52));
    m_rewardBox->setAnchorPoint(eng::Point(0.5f, 1));
    // The box is anchored at its top edge and hangs 5 below the ground picture: a picture 150 high
    // would put that edge at 234 - 150 - 5 = 79.
    m_rewardBox->setPosition(eng::Point(kWidth / 2, kHeight - ground->getContentSize().height - 5));
    addChild(m_rewardBox);
    eng::LabelTTF* award = eng::LabelTTF::create(std::string(commonText("award")) + ":", "Arial", 10);
    award->setColor(eng::Color3B(243, 234, 160));
    award->setPosition(eng::Point(25, 41));
    m_rewardBox->addChild(award);
    SoldierModelList* soldiers = SoldierModelList::instance();
    // Resource 1 only supplies the first figures; setRes replaces them when a slot names another
    // animation. Without the resource the name is empty and the figures are empty nodes.
    const KvFigureRes* soldierRes = soldiers->getRes(1, KvFigureRes::Soldier);
    m_soldierAnimation = soldierRes ? soldierRes->attackAnimation : std::string();
    cacheFigure(this, m_soldierAnimation);
    for (int i = 0; i < kSoldierFigures; ++i)
        m_soldierFigures.push_back(
            makeFigure(m_soldierAnimation, KvFigureRes::Soldier, nullptr, soldierPlace(i)));
    const KvFigureRes* generalRes = soldiers->getRes(1, KvFigureRes::General);
    m_generalAnimation = generalRes ? generalRes->attackAnimation : std::string();
    cacheFigure(this, m_generalAnimation);
    m_generalFigure = makeFigure(m_generalAnimation, KvFigureRes::General, nullptr, kGeneralAlone);
    m_autoFight = KvCheckBox::CheckBoxWithImages("develop_box.png", "develop_right.png");
    m_invite = KvButton::getCommonButtonV2(commonText("yangsan_1"), 5, "com_click.wav");
    m_leave = KvButton::getCommonButtonV2(commonText("yangsan_2"), 5, "com_click.wav");
    m_fight = KvButton::getCommonButtonV2(commonText("yangsan_3"), 65541, "com_click.wav");
    // All four controls are checked before the first use below; if one is missing, create deletes
    // the view and returns null.
    if (!m_autoFight || !m_invite || !m_leave || !m_fight) return false;
    m_autoFight->setPosition(eng::Point(kWidth / 2 - 25, 27));
    m_autoFight->setString(commonText("yangsan_autofight"), eng::Color3B(243, 234, 160), 10);
    addChild(m_autoFight);
    // The three buttons stand 94 apart around the middle, at x 45, 139 and 233.
    m_invite->setPosition(eng::Point(kWidth / 2 - 94, 0));
    m_leave->setPosition(eng::Point(kWidth / 2, 0));
    m_fight->setPosition(eng::Point(kWidth / 2 + 94, 0));
    for (KvButton* b : {m_invite, m_leave, m_fight}) {
        b->m_delegate = buttons;
        addChild(b, 1);
    }
    return true;
}

// Draws one of three states: no general hides all the figures, a general without soldiers stands
// alone, and a general with soldiers stands at one side of them. The slot is kept as a pointer,
// not copied, so it must outlive its use through getRes.
void KvYangSanDisplay::setRes(const CropModel* slot) {
    m_res = slot;
    // The animation names stay as they were, so showing the same army again later needs no
    // rebuilding.
    if (!slot || !slot->general) {
        for (eng::Node* figure : m_soldierFigures)
            figure->setVisible(false);
        m_generalFigure->setVisible(false);
        return;
    }
    const std::string general = slot->general->info().pic_animation_attack();
    // A general the sheet lacks (a member's newer general) has no figure to show.
    if (general.empty()) eng::logWarning(kTag, "general %d has no figure", slot->g_id);
    // An empty name also passes through here and replaces the figure with an empty node, which the
    // next step hides.
    if (general != m_generalAnimation) {
        cacheFigure(this, general);
        m_generalAnimation = general;
        m_generalFigure = makeFigure(general, KvFigureRes::General, m_generalFigure, kGeneralAlone);
    }
    m_generalFigure->setVisible(!general.empty());
    // Null both for a slot without a soldier and for a soldier without a resource; the two are
    // drawn alike.
    const KvFigureRes* soldier = slot->soldier ? slot->soldier->res : nullptr;
    if (!soldier) {
        for (eng::Node* figure : m_soldierFigures)
            figure->setVisible(false);
        m_generalFigure->setPosition(kGeneralAlone);
        return;
    }
    if (soldier->attackAnimation != m_soldierAnimation) {
        m_soldierAnimation = soldier->attackAnimation;
        cacheFigure(this, m_soldierAnimation);
        // The loop takes references because makeFigure removes the old node: each entry must be
        // overwritten with its replacement.
        for (eng::Node*& figure : m_soldierFigures)
            figure = makeFigure(m_soldierAnimation, KvFigureRes::Soldier, figure, figure->getPosition());
    }
    for (eng::Node* figure : m_soldierFigures)
        figure->setVisible(true);
    // Position 1 puts the general at x 205, beyond the last soldier column at 160; another value
    // puts him at x 10. Height 150 is the middle of the five rows, which run from 180 down to 120.
    m_generalFigure->setPosition(eng::Point(slot->g_pos == 1 ? 205 : 10, 150));
}

// A null stage empties the reward list and its items, but the buttons are still arranged from the
// team's leader.
void KvYangSanDisplay::setDatas(YangSanModel* stage) {
    m_rewards.clear();
    if (stage) {
        for (int id : stage->res.reward)
            KvStageTip::pushAward(m_rewards, id);
        // The result panel tells the two gains apart by their ids.
        m_rewards.push_back(KvStageTip::gainAward("experience", "ui_exp.png", stage->res.exp, 2));
        m_rewards.push_back(KvStageTip::gainAward("SkillDot", "ui_skill.png", stage->res.skill_point, 3));
    }
    // Items are reused between stages and their number only grows. The break matters: without it a
    // failed create would leave the size unchanged and the loop would never end.
    while (m_rewardItems.size() < m_rewards.size()) {
        KvStageAwardItem* item = KvStageAwardItem::create(true);
        if (!item) break;
        const std::size_t j = m_rewardItems.size();
        const eng::Size size = item->getContentSize();
        item->setAnchorPoint(eng::Point(0, 0.5f));
        // Two columns, rows 16 apart: item 3 falls in the second column and second row, at x =
        // width + 90 and y = 26.
        item->setPosition(eng::Point((size.width + 50) * static_cast<float>(j % 2) + 40,
                                     42 - 16 * static_cast<float>(j / 2)));
        m_rewardBox->addChild(item, 1);
        m_rewardItems.push_back(item);
    }
    // Items beyond the rewards get null. The pointers lead into m_rewards, which the next call
    // clears and refills, so each item is set again on each call.
    for (std::size_t j = 0; j < m_rewardItems.size(); ++j)
        m_rewardItems[j]->setAward(j < m_rewards.size() ? &m_rewards[j] : nullptr, true);
    // The leader has three buttons with leave in the middle at x 139. A member keeps only leave,
    // under another title and at x 233, where the hidden fight button stands.
    const bool leads = YangSanModelList::instance()->team().leader == UserData::instance()->getUid();
    m_leave->setTitle(commonText(leads ? "yangsan_2" : "yangsan_4"));
    m_leave->setPositionX(leads ? kWidth / 2 : kWidth / 2 + 94);
    m_invite->setVisible(leads);
    m_fight->setVisible(leads);
    m_autoFight->setVisible(leads);
}

// Appends without clearing, so entries already in the caller's list stay in front.
void KvYangSanDisplay::copyRewardList(std::vector<reward>& list) const {
    for (const StageAward& award : m_rewards) {
        reward line;
        line.type = award.type;
        line.id = award.id;
        line.num = award.num;
        list.push_back(line);
    }
}

} // namespace Korvane
