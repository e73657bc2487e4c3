// The unification announcement and its way out of the world map.
#include "world/ReunifyPanel.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "world/WorldUIDelegate.h"

#include "engine/Director.h"

namespace Korvane {

bool ReunifyPanel::init(int time, int country, bool send) {
    if (!KvDialogPanel::init()) return false;
    m_time = time;
    m_country = country;
    m_send = send;
    setTag(kTag);
    m_leaveButton = KvButton::getCommonButtonV2(commonText("Ok"), 0x10002, "com_click.wav");
    if (!m_leaveButton) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_leaveButton->setPosition(win.width / 2, win.height / 4);
    m_leaveButton->m_delegate = this;
    addChild(m_leaveButton, 1);
    return true;
}

void ReunifyPanel::onButtonClick(KvButton* button) {
    if (button == m_leaveButton) {
        if (m_worldDelegate) m_worldDelegate->onWorldClose();
        return;
    }
    KvDialogPanel::onButtonClick(button);
}

} // namespace Korvane
