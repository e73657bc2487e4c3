/*
 * Builds a small sheet for one soul and refills it each time setDatas is called. The fixed labels
 * and the jump button are made once by init; setDatas swaps the picture, rewrites the texts and,
 * below the top level, works out the era, name and difficulty of the stage to visit. It also keeps
 * the soul pointer and m_difficulty, which onButtonClick reads later, so the soul must stay alive
 * while the sheet can be clicked. A click passes the stage to the delegate or, if its chapter lies
 * ahead, shows a dialog.
 */
#include "general/KvSoulTip.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvSoulTipDelegate.h"
#include "model/KvSoulInfo.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

const eng::Color3B kStageColor(255, 232, 14);

// The chapter itself counts as reached: with next_get_s_id 5, a player in chapter 5 passes and one
// in chapter 4 does not. The stage's colour and the click share this test.
bool stageReached(const KvSoulInfo& soul) {
    return UserData::instance()->getCurChapterId() >= soul.next_get_s_id;
}

} // namespace

KvSoulTip* KvSoulTip::create() {
    auto* tip = new KvSoulTip();
    return eng::finishCreate(tip, tip->init());
}

KvSoulTip::~KvSoulTip() {
    KvRCManager::releaseResources(this, false);
}

bool KvSoulTip::init() {
    if (!KvTip::init(eng::Size(184, 198), "com_tip_body.png")) return false;
    GeneralUi::sprite(this, "com_op_talent.png", eng::Point(0.5f, 0.5f), eng::Point(34, 165), 1);
    const eng::Point corner(0, 0);
    m_name = GeneralUi::label(this, "", 10, GeneralUi::kValue, corner, eng::Point(60, 170), 2);
    m_level = GeneralUi::label(this, "", 10, GeneralUi::kCaption, corner, eng::Point(132, 170), 2);
    m_status = GeneralUi::label(this, "", 10, GeneralUi::kCaption, corner, eng::Point(60, 148), 2);
    m_bonus = GeneralUi::label(this, "", 10, GeneralUi::kValue, corner, eng::Point(12, 120), 2);
    m_stage = KvColorLabel::label();
    m_jump = KvButton::getCommonButtonV2(commonText("Jump"), 2, "com_click.wav");
    if (!m_name || !m_level || !m_status || !m_bonus || !m_stage || !m_jump) return false;
    // Part 0 is the fixed caption; parts 1 and 2 are placeholders that setDatas fills by index, so
    // the order of these three calls matters.
    m_stage->appendString(commonText("soldier_soul_stage"), kStageColor, 10);
    m_stage->appendString("", kStageColor, 10);
    m_stage->appendString("", kStageColor, 10);
    m_stage->setAnchorPoint(corner);
    m_stage->setPosition(eng::Point(12, 90));
    addChild(m_stage, 2);
    m_jump->setPosition(eng::Point(getContentSize().width / 2, 30));
    m_jump->m_delegate = this;
    addChild(m_jump, 2);
    return true;
}

void KvSoulTip::setDatas(KvSoulInfo* soul) {
    // A null soul is stored but the old texts stay; a click on the jump button then goes to the
    // base class.
    m_soul = soul;
    if (!soul) return;
    KvRCManager::cacheResource(this, soul->pic.c_str(), nullptr, nullptr);
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = GeneralUi::sprite(this, soul->pic.c_str(), eng::Point(0.5f, 0.5f), eng::Point(34, 165), 2);
    // Scales the picture to a width of 40: one 80 wide gets 0.5. The width test avoids dividing by
    // zero.
    if (m_icon && m_icon->getContentSize().width > 0) m_icon->setScale(40 / m_icon->getContentSize().width);
    m_name->setString(soul->name);
    m_level->setString("LV." + std::to_string(soul->lv));
    m_bonus->setString(std::string(commonText("Justnow")) + soul->name + "+" +
                       std::to_string(soul->effect_value));
    // The top level has no next stage to look up, so the stage line and its button are hidden.
    if (soul->lv >= soul->max_lv) {
        m_status->setString(commonText("soldier_soul_best"));
        m_jump->setVisible(false);
        m_stage->setVisible(false);
        return;
    }
    m_status->setString(commonText("soldier_soul_canupgrade"));
    m_jump->setVisible(true);
    m_stage->setVisible(true);
    // Has to come before getEraAndDiff, which reads next_get_s_id again.
    if (soul->next_get_s_id == 0) soul->setLv(soul->lv);
    int era = 0;
    m_difficulty = 0;
    StageModelList* stages = StageModelList::instance();
    stages->getEraAndDiff(soul->next_get_s_id, era, m_difficulty);
    m_stage->setString(1, (" " + std::to_string(era) + commonText("Year") + "  ").c_str());
    m_stage->setString(2, stages->getStageName(static_cast<int>(soul->next_get_s_num)).c_str());
    const eng::Color3B color = stageReached(*soul) ? GeneralUi::kGreen : GeneralUi::kRed;
    m_stage->setColor(1, color);
    m_stage->setColor(2, color);
}

void KvSoulTip::onButtonClick(KvButton* button) {
    if (button == m_jump && m_soul) {
        if (!stageReached(*m_soul)) {
            if (KvDialog* dialog = KvDialog::dialogWithText(commonText("tip_2"), commonText("Ok_3"), nullptr))
                dialog->show(KvDialog::kMessageBoxZOrder);
        } else if (m_delegate) {
            m_delegate->onSoulTipJump(m_soul->next_get_s_id, m_soul->next_get_s_num,
                                      static_cast<unsigned char>(m_difficulty));
        }
        // Reached after the jump and after the dialog alike, and also when no delegate is set.
        hide();
        return;
    }
    KvTip::onButtonClick(button);
}

} // namespace Korvane
