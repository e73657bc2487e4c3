#include "battle/KvInvadeTip.h"

#include "battle/KvInvadeTipDelegate.h"
#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvTipPanel.h"

namespace Korvane {

KvInvadeTip* KvInvadeTip::create() {
    auto* tip = new KvInvadeTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvInvadeTip::init() {
    if (!KvStageTip::init()) return false;
    m_fight = KvButton::getCommonButtonV2(commonText("invade_fight"), 65538, "com_click.wav");
    if (!m_fight) return false;
    m_fight->setAnchorPoint(eng::Point(0.5f, 0));
    m_fight->setPosition(eng::Point(kWidth / 2, 8));
    m_fight->m_delegate = this;
    addChild(m_fight, 1);
    return true;
}

void KvInvadeTip::onButtonClick(KvButton* button) {
    if (button == m_fight && m_delegate) m_delegate->onInvadeTipFight();
    // The base close: the tip leaves the screen whatever was pressed.
    KvTipPanel::tipHideInScene();
}

} // namespace Korvane
