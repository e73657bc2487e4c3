/*
 * Gives a stage tip its foot buttons and runs the tip's own step on a press before closing it.
 * Each button gets the tip as its delegate, so presses arrive at onButtonClick, which hands them
 * to the overridable onFootButton. A tip made without a title starts with no button.
 */
#include "battle/KvStageActionTip.h"

#include "engine/Director.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvTipPanel.h"

namespace Korvane {

bool KvStageActionTip::init() {
    if (!KvStageTip::init()) return false;
    if (!m_actionTitle) return true;
    m_action = addFootButton(commonText(m_actionTitle), m_actionStyle, 0);
    return m_action != nullptr;
}

KvButton* KvStageActionTip::addFootButton(const char* title, int style, float dx) {
    KvButton* button = KvButton::getCommonButtonV2(title, style, "com_click.wav");
    if (!button) return nullptr;
    button->setAnchorPoint(eng::Point(0.5f, 0));
    button->setPosition(eng::Point(kWidth / 2 + dx, 8));
    button->m_delegate = this;
    addChild(button, 1);
    return button;
}

void KvStageActionTip::onFootButton(KvButton* button) {
    // Without a title m_action is null, and the check on button keeps a null from matching it.
    if (button && button == m_action) onAction();
}

void KvStageActionTip::onButtonClick(KvButton* button) {
    onFootButton(button);
    // The base close: the tip leaves the screen whatever was pressed.
    KvTipPanel::tipHideInScene();
}

void KvStageActionTip::showUnderHeader() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvTipPanel::tipShowInScene(this);
    // In a 960 by 640 window this is (480, 605).
    show(eng::Point(win.width / 2, win.height - 35));
}

} // namespace Korvane
