// The account form.
#include "home/KvVerifyPanel.h"

#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvAccountFormParts.h"
#include "home/KvRegisterPanel.h"
#include "home/KvVerifyDelegate.h"
#include "home/KvZonePanel.h"
#include "home/ZoneInfo.h"
#include "model/KvUserLoginInfo.h"
#include "model/SetFile.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/FinishCreate.h"
#include "engine/UserDefault.h"

namespace Korvane {

namespace {

// Collects a zone, an account name and a password, and passes them on for a login. Clicks arrive
// in onButtonClick: one link opens the zone list, which answers through onZoneSel, the other the
// registration form, which answers through onCallbackRegisterOver and fills both fields. login
// checks zone, account and password in that order; the first one missing is reported by a floating
// message at the login button. When all are there it calls m_verifyDelegate, which takes no
// arguments, so the typed values are put into KvUserLoginInfo beforehand, and then closes the
// panel.
void refuse(KvButton* button, const char* key) {
    KvFloatMessage::showFloatMessageEx(button, loginText(key), 10, eng::Color3B::WHITE, KvFloatMessageAbove);
}

// A missing field and a field with a null string both read as "", so login needs only its tests
// for empty text.
std::string textOf(KvTextField* field) {
    const char* text = field ? field->getString() : nullptr;
    return text ? text : "";
}
} // namespace

KvVerifyPanel* KvVerifyPanel::create() {
    auto* panel = new KvVerifyPanel();
    return eng::finishCreate(panel, panel->init());
}

KvVerifyPanel::~KvVerifyPanel() {
    // The panel is a delegate for HTTP posts, so it must be taken off before it goes; the line
    // after gives back what init cached for this panel.
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool KvVerifyPanel::init() {
    if (!KvDialogPanel::init()) return false;
    KvRCManager::cacheResource(this, "login.png", "login.plist", nullptr);
    KvAccountFormParts::addFrame(this);
    addCloseButton("com_back.png", "com_back.png", "com_back.png", this,
                   KvAccountFormParts::closeCorner(this));
    m_inputBox = KvAccountFormParts::addInputBox(this);
    const eng::Size box = m_inputBox->getContentSize();
    const eng::Size win = getContentSize();

    const std::string& zone = SetFile::instance()->zonename;
    m_zoneLabel = KvColorLabel::create(loginText("activate_12"), kColorGold, "Arial", 12);
    if (!m_zoneLabel) return false;
    // Becomes piece 1 of the label, after the caption as piece 0; onZoneSel later replaces that
    // piece alone. Without a stored zone name a fixed text stands in.
    m_zoneLabel->appendString(zone.empty() ? loginText("activate_13") : zone.c_str(), kColorPale, 12);
    m_zoneLabel->setAnchorPoint(eng::Point(0.5f, 1));
    m_zoneLabel->setPosition(eng::Point(box.width / 2, box.height - 10));
    m_inputBox->addChild(m_zoneLabel, 2);

    // The account row lies 15 above the middle and the password row 15 below, with the fields 4
    // higher than their pictures. In a box 100 high the pictures are at 65 and 35 and the fields
    // at 69 and 39.
    float mid = box.height / 2;
    KvAccountFormParts::addPicture(m_inputBox, "login_account.png", eng::Point(80, mid + 15));
    KvAccountFormParts::addPicture(m_inputBox, "login_password.png", eng::Point(80, mid - 15));
    KvAccountFormParts::addPicture(m_inputBox, "login_Input box0.png", eng::Point(110, mid + 15));
    KvAccountFormParts::addPicture(m_inputBox, "login_Input box0.png", eng::Point(110, mid - 15));
    m_accountField = KvAccountFormParts::addField(m_inputBox, eng::Point(110.1f, mid + 19), kMaxChars, false);
    m_passwordField = KvAccountFormParts::addField(m_inputBox, eng::Point(110.1f, mid - 11), kMaxChars, true);
    if (!m_accountField || !m_passwordField) return false;
    m_accountField->m_delegate = this;
    m_passwordField->m_delegate = this;
    std::string saved = eng::UserDefault::instance()->getStringForKey("name", "");
    if (KvTextInput* input = m_accountField->getInput()) input->setText(saved.c_str());

    m_zoneButton = KvButton::buttonWithURL(loginText("activate_14"), kColorGold, 11,
                                           eng::TextHAlignment::Center, "com_click.wav");
    m_registerButton = KvButton::buttonWithURL(loginText("activate_15"), kColorGold, 11,
                                               eng::TextHAlignment::Center, "com_click.wav");
    m_loginButton = KvButton::getCommonButtonV2(loginText("activate_16"), 65541, "com_click.wav");
    if (!m_zoneButton || !m_registerButton || !m_loginButton) return false;
    m_zoneButton->setPosition(eng::Point(box.width / 2 - 40, 15));
    m_registerButton->setPosition(eng::Point(box.width / 2 + 40, 15));
    for (KvButton* link : {m_zoneButton, m_registerButton}) {
        link->m_delegate = this;
        m_inputBox->addChild(link, 2);
    }
    m_loginButton->setAnchorPoint(eng::Point(0.5f, 1));
    // Hangs by its top edge, measured down from the window's top: with a window 300 high and a box
    // 180 high the button's top is at 115.
    m_loginButton->setPosition(eng::Point(win.width / 2, win.height - box.height - 5));
    m_loginButton->m_delegate = this;
    addChild(m_loginButton, 2);
    return true;
}

void KvVerifyPanel::closeKeyboards() {
    for (KvTextField* field : {m_accountField, m_passwordField})
        if (field) field->detachIme();
}

// The keyboard goes first, whichever button was clicked, so it does not stay up over the next
// dialog. The test for a null button keeps a null click from matching a member that is still null.
// Clicks that match none of the three, such as the close button's, go on to the base class.
void KvVerifyPanel::onButtonClick(KvButton* button) {
    closeKeyboards();
    if (button && button == m_zoneButton) {
        if (KvZonePanel* zones = KvZonePanel::create(textOf(m_accountField).c_str())) {
            zones->m_zoneDelegate = this;
            zones->showInScene(true);
        }
        return;
    }
    if (button && button == m_registerButton) {
        if (KvRegisterPanel* form = KvRegisterPanel::create()) {
            form->m_registerDelegate = this;
            form->showInScene(true);
        }
        return;
    }
    if (button && button == m_loginButton) {
        login();
        return;
    }
    KvDialogPanel::onButtonClick(button);
}

void KvVerifyPanel::login() {
    // The stored zone id decides, not the label's text; 0 counts as no zone chosen.
    if (SetFile::instance()->zoneid == 0) {
        refuse(m_loginButton, "activate_17");
        return;
    }
    std::string account = textOf(m_accountField);
    std::string password = textOf(m_passwordField);
    KvUserLoginInfo* info = KvUserLoginInfo::instance();
    // Stored before the two tests below, so a refused attempt also replaces the values held from
    // an earlier one.
    info->setUserString(account);
    info->setKeyString(password);
    if (account.empty()) {
        refuse(m_loginButton, "activate_18");
        return;
    }
    if (password.empty()) {
        refuse(m_loginButton, "activate_19");
        return;
    }
    // The delegate or onClose may drop the last reference to the panel, so it holds one of its own
    // until both calls have returned. The delegate comes before onClose, and without a delegate
    // the panel just closes.
    retain();
    if (m_verifyDelegate) m_verifyDelegate->onCallBackVerify();
    onClose();
    release();
}

// The zone is used only during this call and no pointer to it is kept; null, meaning nothing to
// take over, changes neither the label nor the stored zone.
void KvVerifyPanel::onZoneSel(ZoneInfo* zone) {
    if (!zone) return;
    if (m_zoneLabel) m_zoneLabel->setString(1, zone->name.c_str());
    zone->store();
}

// Only fills in the form: the player still has to press the login button, which runs the same
// checks as for typed text.
void KvVerifyPanel::onCallbackRegisterOver(const std::string& account, const std::string& password) {
    if (KvTextInput* input = m_accountField ? m_accountField->getInput() : nullptr)
        input->setText(account.c_str());
    if (KvTextInput* input = m_passwordField ? m_passwordField->getInput() : nullptr)
        input->setText(password.c_str());
}

} // namespace Korvane
