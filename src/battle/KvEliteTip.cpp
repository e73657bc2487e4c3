#include "battle/KvEliteTip.h"

#include "battle/KvEliteTipDelegate.h"
#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvTipPanel.h"

namespace Korvane {

KvEliteTip* KvEliteTip::create() {
    auto* tip = new KvEliteTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvEliteTip::init() {
    if (!KvStageTip::init()) return false;
    m_challenge = KvButton::getCommonButtonV2(commonText("Challenge"), 2, "com_click.wav");
    if (!m_challenge) return false;
    m_challenge->setAnchorPoint(eng::Point(0.5f, 0));
    m_challenge->setPosition(eng::Point(kWidth / 2, 8));
    m_challenge->m_delegate = this;
    addChild(m_challenge, 1);
    return true;
}

void KvEliteTip::onButtonClick(KvButton* button) {
    if (button == m_challenge && m_delegate) m_delegate->onEliteTipFight();
    // The base close: the tip leaves the screen whatever was pressed.
    KvTipPanel::tipHideInScene();
}

} // namespace Korvane
