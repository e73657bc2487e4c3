#include "battle/KvYangSanTip.h"

#include "battle/KvYangSanTipDelegate.h"
#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvTipPanel.h"

namespace Korvane {

KvYangSanTip* KvYangSanTip::create() {
    auto* tip = new KvYangSanTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvYangSanTip::init() {
    if (!KvStageTip::init()) return false;
    m_enter = KvButton::getCommonButtonV2(commonText("Enter_Yangsan"), 65538, "com_click.wav");
    if (!m_enter) return false;
    m_enter->setAnchorPoint(eng::Point(0.5f, 0));
    m_enter->setPosition(eng::Point(kWidth / 2, 8));
    m_enter->m_delegate = this;
    addChild(m_enter, 1);
    return true;
}

void KvYangSanTip::setType(int type) {
    m_type = type;
    m_enter->setTitle(commonText(type == 0 ? "Enter_Yangsan" : "Close"));
}

void KvYangSanTip::onButtonClick(KvButton* button) {
    if (button == m_enter && m_delegate && m_type == 0) m_delegate->onYangSanTipFight();
    // The base close: the tip leaves the screen whatever was pressed.
    KvTipPanel::tipHideInScene();
}

} // namespace Korvane
