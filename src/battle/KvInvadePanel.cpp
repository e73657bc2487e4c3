// The invasion panel: the record's texts, the wave's rewards, and the buttons of the wave, the
// ranking and the ranking reward.
#include "battle/KvInvadePanel.h"

#include "battle/BattleUi.h"
#include "battle/KvInvadeAward.h"
#include "battle/KvInvadePanelDelegate.h"
#include "battle/KvInvadeRank.h"
#include "battle/KvInvadeTip.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/ClampedInt.h"
#include "model/CropModelList.h"
#include "model/InvadeModel.h"
#include "model/KvInvadeRes.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "model/VIPInfo.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorShadowLabel.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvLightButton.h"
#include "ui/KvSprite.h"

#include <cstdlib>

namespace Korvane {

namespace {

using BattleUi::kGreen;
using BattleUi::picture;
using BattleUi::win;

// A missing cartoon costs one decoration and a log line, not the panel: init ignores the returned
// null.
KvCartoon* cartoon(eng::Node* parent, const char* name, float delay, const eng::Point& at, int z = 0) {
    KvCartoon* c = KvCartoon::create(name, name, nullptr, delay);
    if (!c) {
        eng::logWarning("KvInvadePanel", "cartoon %s is missing", name);
        return nullptr;
    }
    c->setPosition(at);
    parent->addChild(c, z);
    c->play(true);
    return c;
}

} // namespace

// A negative rank and one beyond kRanked each have a fixed text; ranks from 0 to kRanked are
// written as a number.
std::string KvInvadePanel::rankText(int rank) {
    if (rank < 0) return commonText("invade_rank_4");
    if (rank > kRanked) return commonText("invade_rank_3");
    return KvString::format(commonText("invade_rank_2"), rank)->m_text;
}

// The base allowance plus the extra attempts of the player's VIP level, less those used: 5 + 2 - 3
// leaves 4. When more were used than are allowed now, the result is 0 rather than negative.
int KvInvadePanel::attemptsLeft(const InvadeModel& record) {
    const VIPInfo vip = UserData::instance()->getVIPInfo(UserData::instance()->getVipLv());
    // Taken in 64 bits: a counter near the int limits must not overflow.
    const long long left = static_cast<long long>(StageModelList::instance()->getInvadeNum()) +
                           vip.buy_invade - record.use_retry_num;
    return left < 0 ? 0 : clampToInt(left);
}

KvInvadePanel* KvInvadePanel::create() {
    auto* panel = new KvInvadePanel();
    return eng::finishCreate(panel, panel->init());
}

// The award panel, its claim button and the stage list may outlive this panel, and each can hold a
// plain pointer to it. Those pointers are cleared here so that a later press, close or reply does
// not call a destroyed object.
KvInvadePanel::~KvInvadePanel() {
    KvRCManager::releaseResources(this, false);
    KvStageActionTip::drop(m_tip);
    if (m_award) {
        m_award->m_panelDelegate = nullptr;
        if (m_award->getClaimButton()) m_award->getClaimButton()->m_delegate = nullptr;
    }
    StageModelList* stages = StageModelList::instance();
    // Another object may have registered since, so the listener is cleared only if it is still
    // this panel.
    if (stages->listener == this) stages->listener = nullptr;
}

// Builds the whole screen with provisional values, which getUserInvadeBack later replaces. Several
// labels are updated there by part index, so the order of the appendString calls must match those
// indexes.
bool KvInvadePanel::init() {
    if (!eng::Node::init()) return false;
    const eng::Size w = win();
    setContentSize(w);
    // The resources are cached under this panel before the pictures that use them are made; the
    // destructor releases them under the same owner.
    KvRCManager::cacheResource(this, "invade.pvr.ccz", "invade.plist", nullptr);
    KvRCManager::cacheResource(this, "xiangyang_bg.jpg", nullptr, nullptr);
    picture(this, "xiangyang_bg.jpg", eng::Point(w.width / 2, w.height / 2));
    // Points at the stage list's own record, not a copy, so a change made through it is also seen
    // by the award panel, which reads the same record.
    m_record = &StageModelList::instance()->invadeModel();

    cartoon(this, "Wj_ami0", 0.12f, eng::Point(w.width / 2, w.height - 70));
    const float poles[2] = {60, w.width / 2 + 100};
    const char* flags[3] = {"Wj_ami1", "Wj_ami2", "Wj_ami3"};
    for (int i = 0; i < 2; ++i) {
        KvSprite* pole = picture(this, "qigan.png", eng::Point(poles[i], 0));
        // Anchored at the bottom centre and placed at height 0, so the pole's own height is also
        // where its top flag goes. The second pole carries an extra flag halfway up, 20 units to
        // the right.
        pole->setAnchorPoint(eng::Point(0.5f, 0));
        const float top = pole->getContentSize().height;
        cartoon(this, flags[i], 0.1f, eng::Point(poles[i], top));
        if (i == 1) cartoon(this, flags[2], 0.1f, eng::Point(poles[i] + 20, top / 2));
    }

    BattleUi::versusMarks(this, 1);
    const int ourScore = CropModelList::instance()->getWarScore();
    // Our own score stands in for the enemy's until the reply supplies the next wave's war score.
    const BattleUi::ScoreHeader header = BattleUi::scoreHeader(this, this, ourScore, ourScore, kGreen, 1, 16);
    m_ourScore = header.ours;
    m_enemyScore = header.enemy;
    m_scouts = header.scouts;

    for (int i = 0; i < kLatest; ++i) {
        KvColorShadowLabel* line = KvColorShadowLabel::label();
        line->appendString("", kColorGold, "Arial", 10);
        line->appendString(commonText("invade_lead"), kColorPale, "Arial", 10);
        line->appendString(KvString::format(commonText("invade_wave"), 100 + std::rand() % 400)->getCString(),
                           kGreen, "Arial", 10);
        line->appendString(commonText("invade_enter"), kColorPale, "Arial", 10);
        line->setAnchorPoint(eng::Point(0.5f, 0.5f));
        line->setPosition(eng::Point(w.width / 2, 285 - 15 * static_cast<float>(i)));
        line->setVisible(false);
        addChild(line, 1);
        m_latest[i] = line;
    }

    m_rank = KvColorLabel::label();
    m_rank->appendString(commonText("invade_rank_1"), kColorYellow, "Arial", 10);
    m_rank->appendString(rankText(m_record->rank).c_str(), kColorYellow, "Arial", 10);
    m_rank->setAnchorPoint(eng::Point(0, 0.5f));
    m_rank->setPosition(eng::Point(w.width / 2 + 110, 60));
    addChild(m_rank, 1);
    m_rankButton = KvButton::buttonWithImages("xiangyang_list.png", "xiangyang_list.png",
                                              "xiangyang_list.png", "com_click.wav");
    m_rankButton->setPosition(eng::Point(w.width - 30, 60));
    m_rankButton->m_delegate = this;
    addChild(m_rankButton, 1);
    m_attempts = KvColorLabel::label();
    m_attempts->appendString(commonText("invade_havetimes"), kColorYellow, "Arial", 10);
    // The 5 is provisional; part 1 is rewritten from attemptsLeft when the reply arrives.
    m_attempts->appendString(KvString::format("5%s", commonText("Times"))->getCString(), kGreen, "Arial", 10);
    m_attempts->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_attempts->setPosition(eng::Point(w.width / 2 - 200, w.height - 16));
    addChild(m_attempts, 1);
    m_rewardText = KvColorLabel::label();
    m_rewardText->appendString(commonText("invade_award"), kColorGold, "Arial", 10);
    m_rewardText->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_rewardText->setPosition(eng::Point(w.width / 2, 23));
    addChild(m_rewardText, 1);
    KvButton* rewardButton = KvButton::buttonWithImages("xiangyang_reward.png", "xiangyang_reward.png",
                                                        "xiangyang_reward.png", "com_click.wav");
    rewardButton->setPosition(eng::Point(w.width / 2 + 185, 38));
    // The delegate goes on the inner button, because onButtonClick compares the pressed button
    // with m_reward->getButton() and not with the light wrapper.
    rewardButton->m_delegate = this;
    m_reward = KvLightButton::create(rewardButton);
    if (!m_reward) return false;
    addChild(m_reward, 1);
    m_reward->setShow(true, false);
    m_rewardState = eng::LabelTTF::create(commonText("invade_getaward"), "Arial", 10);
    m_rewardState->setColor(kGreen);
    m_rewardState->setPosition(eng::Point(w.width / 2 + 185, 11));
    addChild(m_rewardState, 1);

    // The button's face is a plain node sized to its background, so both the background and the
    // cartoon can be centred on it; the cartoon is drawn above at order 1.
    eng::Node* fightFace = eng::Node::create();
    KvSprite* fightBack = KvSprite::spriteWithFrameName("xiangyang_fight_background2.png");
    if (!fightBack) fightBack = KvSprite::createSpriteInit();
    const eng::Size fightSize = fightBack->getContentSize();
    fightFace->setContentSize(fightSize);
    fightBack->setPosition(eng::Point(fightSize.width / 2, fightSize.height / 2));
    fightFace->addChild(fightBack);
    cartoon(fightFace, "Wj_ami4", 0.07f, eng::Point(fightSize.width / 2, fightSize.height / 2), 1);
    m_fight = KvButton::buttonWithNode(fightFace, "com_click.wav");
    if (!m_fight) return false;
    m_fight->setPosition(eng::Point(w.width / 2, 120));
    m_fight->m_delegate = this;
    addChild(m_fight, 1);
    m_wave = eng::LabelBMFont::create("0", "invade.fnt");
    if (!m_wave) return false;
    m_wave->setPosition(eng::Point(w.width / 2, 175));
    // Order 2 keeps the wave number above the fight button, which is added at order 1.
    addChild(m_wave, 2);
    return true;
}

// Asks for the player's invasion record once loading is over; until the answer reaches
// getUserInvadeBack the provisional texts of init remain.
void KvInvadePanel::onLoadOver() {
    StageModelList::instance()->getUserInvade(this);
}

void KvInvadePanel::setRewardLight(bool on) {
    m_reward->setShow(true, on);
}

// Brings all record-dependent parts of the screen up to date. With no next wave the enemy score
// becomes 0, the highest wave reached is shown instead, and the reward list is left empty by
// changeInvade.
void KvInvadePanel::getUserInvadeBack() {
    const KvInvadeRes* wave = m_record->next;
    if (!wave)
        eng::logWarning("KvInvadePanel", "no invasion wave follows wave %d; nothing to fight",
                        m_record->top_num);
    m_enemyScore->setString(1, KvString::format("%d", wave ? wave->war_score : 0)->getCString());
    m_attempts->setString(
        1, KvString::format("%d%s", attemptsLeft(*m_record), commonText("Times"))->getCString());
    // A waiting reward takes precedence over the rank: is_get decides first, then an unranked
    // player gets an empty text, and a ranked one is invited to look at the rewards. The light
    // follows is_get alone.
    if (m_record->is_get)
        m_rewardState->setString(commonText("invade_getaward"));
    else if (m_record->rank < 0)
        m_rewardState->setString("");
    else
        m_rewardState->setString(commonText("invade_lookmore"));
    setRewardLight(m_record->is_get != 0);
    m_wave->setString(
        KvString::format("%d", InvadeModel::waveNumber(wave ? wave->id : m_record->top_num))->m_text);
    changeInvade();
    m_rank->setString(1, rankText(m_record->rank).c_str());
    const std::vector<InvadeRank>& latest = StageModelList::instance()->latestList();
    // There are always kLatest labels, so those without an entry in a shorter list are hidden,
    // including any left visible by an earlier reply.
    for (int i = 0; i < kLatest; ++i) {
        if (i >= static_cast<int>(latest.size())) {
            m_latest[i]->setVisible(false);
            continue;
        }
        m_latest[i]->setString(0, latest[i].name.c_str());
        m_latest[i]->setString(
            2, KvString::format(commonText("invade_wave"), InvadeModel::waveNumber(latest[i].top_num))
                   ->getCString());
        m_latest[i]->setVisible(true);
    }
}

// Rebuilds the reward list from empty, so repeated replies do not pile up entries. The wave's item
// rewards come first and its experience last.
void KvInvadePanel::changeInvade() {
    m_awards.clear();
    const KvInvadeRes* wave = m_record->next;
    if (wave) {
        for (int id : wave->rewards)
            KvStageTip::pushAward(m_awards, id);
        m_awards.push_back(KvStageTip::gainAward("experience", "ui_exp.png", wave->exp));
    }
    std::string text;
    // Entries are joined with a comma before each one but the first: an item named Iron with count
    // 3 and one named Wood with count 20 give "IronX3, WoodX20".
    for (const StageAward& a : m_awards) {
        if (!text.empty()) text += ", ";
        text += KvString::format("%sX%d", a.name.c_str(), a.num)->m_text;
    }
    // The label is cleared and both parts are appended anew, since init gave it a caption only and
    // there may be no part 1 to replace.
    m_rewardText->clear();
    m_rewardText->appendString(commonText("invade_award"), kColorGold, "Arial", 10);
    m_rewardText->appendString(text.c_str(), kColorPale, "Arial", 10);
}

void KvInvadePanel::openTip() {
    // When keep reports failure m_tip is not used; otherwise the tip gets the record before it is
    // shown.
    if (!KvStageActionTip::keep(m_tip, this)) return;
    m_tip->setDatas(m_record);
    m_tip->showUnderHeader();
}

// Handles this panel's own buttons and also the award panel's claim button, whose delegate is set
// to this panel when the award panel opens.
void KvInvadePanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_scouts) {
        // Without a next wave there is nothing to describe in the tip, so the press is ignored.
        if (m_record->next) openTip();
    } else if (button == m_fight) {
        onInvadeTipFight();
    } else if (button == m_rankButton) {
        StageModelList::instance()->invadeRank(this);
    } else if (button == m_reward->getButton()) {
        // One award panel at a time: a second press does nothing until m_award is cleared by
        // closing or by a successful claim.
        if (m_award) return;
        m_award = KvInvadeAward::create();
        if (!m_award) return;
        if (m_award->getClaimButton()) m_award->getClaimButton()->m_delegate = this;
        // Lets onDialogPanelClose hear of the closing and drop m_award, which would otherwise
        // point at a closed panel.
        m_award->m_panelDelegate = this;
        m_award->showInScene(true);
    } else if (m_award && button == m_award->getClaimButton()) {
        StageModelList::instance()->doGetInvadeRank(this);
    }
}

void KvInvadePanel::invadeRankBack() {
    KvInvadeRank* rank = KvInvadeRank::create();
    if (!rank) return;
    rank->showInScene(true);
}

// The player may have closed the award panel before the reply came, so the button and the panel
// are used only while m_award is set; the record and this screen are updated either way.
void KvInvadePanel::doGetInvadeRankBack() {
    if (m_award && m_award->getClaimButton()) {
        KvButton* claim = m_award->getClaimButton();
        claim->setIsEnable(false);
        KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_caozuo_katong.png", claim);
    }
    // Clearing the flag in the shared record makes an award panel opened later show the state text
    // in place of the claim button.
    m_record->is_get = 0;
    setRewardLight(false);
    m_rewardState->setString(commonText("invade_lookmore"));
    if (m_award) {
        KvInvadeAward* award = m_award;
        // The pointer and the delegate are cleared before onClose, so closing does not call back
        // into this panel and m_award is never left pointing at the closed panel.
        m_award = nullptr;
        award->m_panelDelegate = nullptr;
        award->onClose();
    }
}

void KvInvadePanel::onDialogPanelClose(KvDialogPanel* panel) {
    // Compared by pointer, so the closing of some other panel leaves m_award alone.
    if (panel == m_award) m_award = nullptr;
}

// The fight button comes through here too, so the check for a next wave covers that route as well.
// The battle itself is left to the delegate, which receives the raw wave id and not the displayed
// number.
void KvInvadePanel::onInvadeTipFight() {
    if (!m_record->next) return;
    if (m_delegate) m_delegate->onInvadeFight(static_cast<unsigned>(m_record->next->id));
}

} // namespace Korvane
