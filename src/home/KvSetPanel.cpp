// The settings window and the logout road.
#include "home/KvSetPanel.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvBandMobilePanel.h"
#include "home/KvFirstScene.h"
#include "home/KvMdCodePanel.h"
#include "home/KvSetKFTab.h"
#include "home/KvSetRoleTab.h"
#include "home/KvSetSysTab.h"
#include "home/KvZonePanel.h"
#include "home/ZoneInfo.h"
#include "model/SetFile.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace Korvane {

namespace {

// Runs the settings window: it switches between three tabs, answers the buttons of the role tab,
// saves the system switches and ends the session. Button presses arrive in `onButtonClick`, which
// changes the tab or opens a dialog or panel that reports back to this window as its delegate. A
// zone change and a channel logout end in `leaveSession`, a confirmed logout in `gameLogout`; both
// close the chat connection and clear the session data before the hub is told to show the login.
// This pointer holds the singleton's own reference, apart from the one a parent holds.
KvSetPanel* s_instance = nullptr;

const char* const kTabUp = "set_tag_0.png";
const char* const kTabSelected = "set_tag_1.png";

// Does nothing for a null button, so callers can pass a getter's result unchecked.
void floatOver(KvButton* button, const char* text) {
    if (button)
        KvFloatMessage::showFloatMessageEx(button, text, 14, eng::Color3B::WHITE, KvFloatMessageAbove);
}

} // namespace

// The pointer is set only after `init` succeeds. A failed panel is released and null returned, so
// the next call tries again from the start.
KvSetPanel* KvSetPanel::instance() {
    if (!s_instance) {
        auto* panel = new KvSetPanel();
        if (!panel->init()) {
            eng::logError("KvSetPanel", "the settings window could not be built");
            panel->release();
            return nullptr;
        }
        s_instance = panel;
    }
    return s_instance;
}

void KvSetPanel::freeInstance() {
    eng::clearRef(s_instance);
}

KvSetPanel* KvSetPanel::current() {
    return s_instance;
}

// After `freeInstance` a parent may still hold the old window while a new one is created. The
// comparison keeps the old window's late destruction from clearing the pointer to the new one.
KvSetPanel::~KvSetPanel() {
    if (s_instance == this) s_instance = nullptr;
    KvRCManager::releaseResources(this, false);
}

bool KvSetPanel::init() {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(commonText("Set"), eng::Size(win.width - 12, 288))) return false;
    KvRCManager::cacheResource(this, "set.pvr.ccz", "set.plist", nullptr);
    eng::Node* content = getContent();
    const eng::Size& contentSize = content->getContentSize();

    eng::Node* outer = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(m_size.width - 18, 250));
    outer->setAnchorPoint(eng::Point(0.5f, 0));
    outer->setPosition(eng::Point(contentSize.width / 2, 10));
    content->addChild(outer);
    float outerWidth = outer->getContentSize().width;
    // The tab area is 79 points narrower than the outer box and ends 5 points from its right edge,
    // which leaves a 74 point strip on the left for the tab buttons.
    m_tabArea = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(outerWidth - 79, 240));
    m_tabArea->setAnchorPoint(eng::Point(1, 0));
    m_tabArea->setPosition(eng::Point(outerWidth - 5, 5));
    outer->addChild(m_tabArea);

    m_roleTab = KvSetRoleTab::create(m_tabArea->getContentSize(), this);
    if (!m_roleTab) return false;
    m_roleTab->setPosition(eng::Point(0, 0));
    m_tabArea->addChild(m_roleTab);

    const float ys[kTabCount] = {185, 125, 65};
    for (int i = 0; i < kTabCount; ++i) {
        std::string key = "setpanel_type_" + std::to_string(i);
        m_tabs[i] = KvButton::buttonWithTitleImages(commonText(key.c_str()), kTabUp, kTabSelected, kTabUp,
                                                    "com_click.wav");
        if (!m_tabs[i]) return false;
        m_tabs[i]->setAnchorPoint(eng::Point(0, 0));
        m_tabs[i]->setPosition(eng::Point(5.5f, ys[i]));
        m_tabs[i]->m_delegate = this;
        outer->addChild(m_tabs[i], 1);
    }
    // The first tab's images are set directly because `selectTab(0)` would return at once,
    // `m_selected` being 0 already.
    m_selected = 0;
    m_tabs[0]->changImages(kTabSelected, kTabSelected, kTabSelected, false);
    return true;
}

// The range check protects the index into `m_tabs`, and choosing the current tab again changes
// nothing. Going from tab 0 to tab 2 restores button 0, marks button 2, hides the tabs built so
// far, then builds the service tab if needed and shows it.
void KvSetPanel::selectTab(int index) {
    if (index == m_selected || index < 0 || index >= kTabCount) return;
    m_tabs[m_selected]->changImages(kTabUp, kTabSelected, kTabUp, false);
    m_tabs[index]->changImages(kTabSelected, kTabSelected, kTabSelected, false);
    m_selected = index;
    for (eng::Node* tab : {static_cast<eng::Node*>(m_roleTab), static_cast<eng::Node*>(m_sysTab),
                           static_cast<eng::Node*>(m_kfTab)})
        if (tab) tab->setVisible(false);
    eng::Node* shown = m_roleTab;
    if (index == 1) {
        // If creation fails the pointer stays null and the area stays empty; a later selection of
        // this tab tries to build it again.
        if (!m_sysTab && (m_sysTab = KvSetSysTab::create(m_tabArea->getContentSize(), this))) {
            m_sysTab->setPosition(eng::Point(0, 0));
            m_tabArea->addChild(m_sysTab);
        }
        shown = m_sysTab;
    } else if (index == 2) {
        if (!m_kfTab && (m_kfTab = KvSetKFTab::create(m_tabArea->getContentSize()))) {
            m_kfTab->setPosition(eng::Point(0, 0));
            m_tabArea->addChild(m_kfTab);
        }
        shown = m_kfTab;
    }
    if (shown) shown->setVisible(true);
}

// Tab buttons and the role tab's buttons are told apart by pointer. The null checks matter because
// a null button would otherwise match a tab or getter that is null too. The base class gets the
// button last, whichever branch ran.
void KvSetPanel::onButtonClick(KvButton* button) {
    for (int i = 0; i < kTabCount; ++i)
        if (button && button == m_tabs[i]) selectTab(i);
    if (button && m_roleTab) {
        if (button == m_roleTab->getLogoutButton()) {
            askLogout();
        } else if (button == m_roleTab->getZoneButton()) {
            openZoneList();
        } else if (button == m_roleTab->getBandButton()) {
            if (KvBandMobilePanel* band = KvBandMobilePanel::create()) {
                band->m_bandDelegate = this;
                band->showInScene(true);
            }
        } else if (button == m_roleTab->getCodeButton()) {
            if (KvMdCodePanel* code = KvMdCodePanel::create()) {
                code->m_codeDelegate = this;
                code->showInScene(true);
            }
        }
    }
    KvPanelV2::onButtonClick(button);
}

// "Ok" is button 0, the one index `onDialogButtonClick` acts on; the default is set to index 1,
// "Cancel".
void KvSetPanel::askLogout() {
    KvDialog* dialog =
        KvDialog::dialogWithText(loginText("activate_27"), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->showCloseButton();
    dialog->addTitle(commonText("setpanel_role_6"));
    dialog->setDefultButton(1);
    dialog->setDelegate(this);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void KvSetPanel::openZoneList() {
    if (KvHttpPost1::instance()->isSevListBusy()) {
        // A second list would be dropped by the channel; the player waits for the first.
        KvDialog::showMessageBox(loginText("activate_28"), "", nullptr);
        return;
    }
    if (KvZonePanel* zones = KvZonePanel::create(SetFile::instance()->user.c_str())) {
        zones->m_zoneDelegate = this;
        zones->showInScene(true);
    }
}

// Returns until the system tab exists with its full set of boxes, since the box's position selects
// the setting: the third box has row 2 and writes the member given by `switchOf(2)`. The stored
// value is the negation of `isCheck()`. Only row 0 has an immediate effect, on the music.
void KvSetPanel::onCheckChange(KvCheckBox* box) {
    if (!m_sysTab || m_sysTab->getBoxes().size() != static_cast<std::size_t>(KvSetSysTab::kRows)) return;
    const std::vector<KvCheckBox*>& boxes = m_sysTab->getBoxes();
    auto it = std::find(boxes.begin(), boxes.end(), box);
    SetFile* settings = SetFile::instance();
    if (it != boxes.end()) {
        int row = static_cast<int>(it - boxes.begin());
        settings->*KvSetSysTab::switchOf(row) = !box->isCheck();
        if (row == 0) {
            // The track is kept when the music stops, so switching it on again resumes the same one.
            if (settings->playmusic)
                KvSound::instance()->stopBackMusic(false);
            else
                KvSound::instance()->playBackMusic(nullptr);
        }
    }
    settings->saveset();
}

void KvSetPanel::onBandMobileSuc() {
    if (!m_roleTab) return;
    m_roleTab->bandSuc();
    floatOver(m_roleTab->getBandButton(), loginText("activate_29"));
}

void KvSetPanel::onModifyCodeSuc() {
    if (m_roleTab) floatOver(m_roleTab->getCodeButton(), loginText("activate_30"));
}

// Closes the connection before clearing the data it was opened with. The window then keeps a
// reference to itself, as leaving the parent may drop the last one while this method still runs.
void KvSetPanel::leaveSession() {
    // The old session's user id and key must never reach the next zone's host.
    KvNetMonitor::sharedNetMonitor()->disConnect();
    SetFile::clearData();
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    KvFirstScene::scene()->onLogin();
    release();
}

// Stores the chosen zone before the session ends, so the choice is already recorded when the hub
// starts the login.
void KvSetPanel::onZoneSel(ZoneInfo* zone) {
    if (!zone) return;
    zone->store();
    eng::logInfo("KvSetPanel", "zone switched to %d, leaving the old session", zone->id);
    leaveSession();
}

// Reached from the dialog of `askLogout`. Any index other than 0 leaves the session untouched; on
// 0, `loginOff` runs before the local session is cleared.
void KvSetPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    (void)dialog;
    if (index != 0) return;
    loginOff();
    gameLogout();
}

void KvSetPanel::onChargeLogout() {
    if (m_ignoreLogout) {
        m_ignoreLogout = 0;
        return;
    }
    leaveSession();
}

// Static, so it also works when no settings window exists, and therefore goes through
// `s_instance`. With the hub running, the window is detached and the login opens at once.
// Otherwise the pending flag is set before the scene is replaced, so the hub finds it on entry.
void KvSetPanel::gameLogout() {
    KvNetMonitor::sharedNetMonitor()->disConnect();
    SetFile::clearData();
    KvFirstScene* hub = KvFirstScene::scene();
    eng::Director* director = eng::Director::instance();
    if (director->getRunningScene() == hub) {
        if (s_instance && s_instance->getParent()) s_instance->removeFromParentAndCleanup(true);
        hub->onLogin();
        return;
    }
    // The hub shows the login panel once it is entered again.
    hub->setLoginPending(true);
    director->replaceScene(hub);
}

} // namespace Korvane
