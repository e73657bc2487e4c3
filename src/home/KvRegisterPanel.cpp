// The registration form.
#include "home/KvRegisterPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvPostFlags.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "home/KvAccountFormParts.h"
#include "home/KvRegisterOverDelegate.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

using KvAccountFormParts::trimmedText;

// Builds the account and password form, sends the registration and turns the reply code into a
// dialog. A press on the register button runs `submit`, whose reply arrives in `onHttpPostBack`;
// `codeText` maps the code to a text key and `setDialogString` shows it. Only code 1 makes the
// form listen to its dialog, and `m_listened` remembers which dialog that is. Confirming it passes
// the field texts to `m_registerDelegate` and then closes the form, so the fields have to live
// until that point.
KvRegisterPanel* KvRegisterPanel::create() {
    auto* panel = new KvRegisterPanel();
    return eng::finishCreate(panel, panel->init());
}

// Scans a static table, so the returned key stays valid for the program's life. The codes have
// gaps: -3 gives "activate_36" and -20 gives "activate_11", while 0 or -14 gives null, which the
// caller must check before looking up a text.
const char* KvRegisterPanel::codeText(int code) {
    static const struct {
        int code;
        const char* key;
    } kCodes[] = {{1, "activate_34"},   {-1, "activate_7"},   {-2, "activate_35"},  {-3, "activate_36"},
                  {-4, "activate_37"},  {-5, "activate_38"},  {-6, "activate_39"},  {-7, "activate_40"},
                  {-8, "activate_41"},  {-9, "activate_42"},  {-10, "activate_43"}, {-11, "activate_44"},
                  {-12, "activate_45"}, {-13, "activate_46"}, {-20, "activate_11"}};
    for (const auto& entry : kCodes)
        if (entry.code == code) return entry.key;
    return nullptr;
}

// The HTTP channel was given this form as its delegate in `submit`, so the form takes itself out
// before its memory goes; a late reply would otherwise call a deleted object.
KvRegisterPanel::~KvRegisterPanel() {
    KvHttpPost1::instance()->destroy(this);
}

// Lays the form out around the middle of the input box, with the account row above it and the
// password row below. Any missing field or button makes it return false, which lets the handlers
// use both fields without a null check.
bool KvRegisterPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size win = getContentSize();
    KvAccountFormParts::addFrame(this);
    addCloseButton("com_back.png", "com_back.png", "com_back.png", this,
                   KvAccountFormParts::closeCorner(this));
    KvAccountFormParts::addPicture(this, "login_reg.png", eng::Point(win.width / 2, win.height - 20), 2);
    m_inputBox = KvAccountFormParts::addInputBox(this);
    const eng::Size box = m_inputBox->getContentSize();
    float mid = box.height / 2;
    KvAccountFormParts::addPicture(m_inputBox, "login_account.png", eng::Point(80, mid + 15));
    KvAccountFormParts::addPicture(m_inputBox, "login_password.png", eng::Point(80, mid - 23));
    KvAccountFormParts::addPicture(m_inputBox, "login_Input box0.png", eng::Point(110, mid + 15));
    KvAccountFormParts::addPicture(m_inputBox, "login_Input box0.png", eng::Point(110, mid - 23));
    m_accountField = KvAccountFormParts::addField(m_inputBox, eng::Point(110.1f, mid + 19), kMaxChars, false);
    m_passwordField = KvAccountFormParts::addField(m_inputBox, eng::Point(110.1f, mid - 19), kMaxChars, true);
    if (!m_accountField || !m_passwordField) return false;
    for (KvTextField* field : {m_accountField, m_passwordField}) {
        field->m_delegate = this;
        if (KvTextInput* input = field->getInput()) input->m_returnKeyType = 7;
    }
    // Each hint sits 24 to 26 points below its field: the account field is at mid + 19 with its
    // hint at mid - 5, the password field at mid - 19 with its hint at mid - 45.
    const struct {
        const char* key;
        float y;
    } hints[] = {{"activate_20", mid - 5}, {"activate_21", mid - 45}};
    for (const auto& hint : hints) {
        eng::LabelTTF* label = eng::LabelTTF::create(loginText(hint.key), "Arial", 10);
        label->setColor(eng::Color3B(141, 141, 141));
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPosition(eng::Point(110, hint.y));
        m_inputBox->addChild(label, 2);
    }

    m_registerButton = KvButton::getCommonButtonV2(loginText("activate_22"), 65541, "com_click.wav");
    m_resetButton = KvButton::getCommonButtonV2(commonText("reset_2"), 5, "com_click.wav");
    if (!m_registerButton || !m_resetButton) return false;
    m_registerButton->setAnchorPoint(eng::Point(0.5f, 1));
    m_registerButton->setPosition(eng::Point(win.width / 2 + 60, win.height - box.height - 5));
    m_resetButton->setAnchorPoint(eng::Point(0.5f, 1));
    m_resetButton->setPosition(eng::Point(win.width / 2 - 60, win.height - box.height - 5));
    for (KvButton* button : {m_registerButton, m_resetButton}) {
        button->m_delegate = this;
        addChild(button, 2);
    }
    return true;
}

void KvRegisterPanel::closeKeyboards() {
    for (KvTextField* field : {m_accountField, m_passwordField})
        if (field) field->detachIme();
}

// Reset and register are handled completely here and return early. Other buttons go on to the base
// class, and the close button first detaches both fields from the keyboard, since the base
// handling may close the form.
void KvRegisterPanel::onButtonClick(KvButton* button) {
    if (button && button == m_resetButton) {
        for (KvTextField* field : {m_accountField, m_passwordField})
            if (KvTextInput* input = field->getInput()) input->setText("");
        return;
    }
    if (button && button == m_registerButton) {
        submit();
        return;
    }
    if (button && button == m_closeButton) closeKeyboards();
    KvDialogPanel::onButtonClick(button);
}

// Refuses empty input before anything is sent, checking the account first, so two empty fields
// show only "activate_2". The encoding keeps typed separators inside their value: a password "a&b"
// travels as "a%26b" and cannot start a new query parameter.
void KvRegisterPanel::submit() {
    std::string account = trimmedText(m_accountField);
    std::string password = trimmedText(m_passwordField);
    const char* refusal = account.empty() ? "activate_2" : password.empty() ? "activate_3" : nullptr;
    if (refusal) {
        KvFloatMessage::showFloatMessageEx(m_registerButton, loginText(refusal), 10, eng::Color3B::WHITE,
                                           KvFloatMessageAbove);
        return;
    }
    closeKeyboards();
    // Typed text goes into the query percent-encoded; the password is not logged.
    std::string query = "&act=" + KvUrlEncoder::encode(account) + "&pwd=" + KvUrlEncoder::encode(password);
    eng::logInfo("KvRegisterPanel", "registering an account");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UserDoPassportRegister, query.c_str(), nullptr,
                                       commonText("Post_User_doPassportRegister"), KvPostFlags::Default);
}

// Null text is shown as an empty string, and null comes back when the dialog cannot be made. With
// `listen` set, the tag, delegate and `m_listened` are all in place before the dialog is shown,
// because `onDialogButtonClick` checks the dialog against them.
KvDialog* KvRegisterPanel::setDialogString(const char* text, bool listen) {
    KvDialog* dialog = KvDialog::dialogWithText(text ? text : "", commonText("Ok"), nullptr);
    if (!dialog) return nullptr;
    if (listen) {
        dialog->setTag(kSuccessTag);
        dialog->setDelegate(this);
        m_listened = dialog;
    }
    dialog->show(KvDialog::kMessageBoxZOrder);
    return dialog;
}

// Replies that failed or belong to another command are ignored. A reply without its registration
// member gets an error box, while a missing or unknown code is only logged. For example, -3 shows
// "activate_36" with no listener, and 1 shows "activate_34" with the form listening.
void KvRegisterPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success ||
        info->cmdId != static_cast<int>(KvCommand::UserDoPassportRegister))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, "user|dopassportregister");
    if (!member) {
        eng::logWarning("KvRegisterPanel", "the reply has no registration member");
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
        return;
    }
    KvString* msg = replyMember(member, "msg");
    if (!msg) {
        eng::logWarning("KvRegisterPanel", "the registration reply has no code");
        return;
    }
    int code = replyToInt(msg->getCString());
    const char* key = codeText(code);
    if (!key) {
        eng::logWarning("KvRegisterPanel", "registration code %d is not one the form knows", code);
        return;
    }
    setDialogString(loginText(key), code == 1);
}

// Acts only on button 0 of the dialog held in `m_listened`, so an error dialog can never report a
// finished registration.
void KvRegisterPanel::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || dialog != m_listened || dialog->getTag() != kSuccessTag || index != 0) return;
    // The dialog closes after this and would tell the form, which is gone by then.
    dialog->setDelegate(nullptr);
    m_listened = nullptr;
    std::string account = trimmedText(m_accountField);
    std::string password = trimmedText(m_passwordField);
    // The listener's callback or `onClose` may drop the last reference to the form, so it holds
    // one itself until the final call is done.
    retain();
    if (m_registerDelegate) m_registerDelegate->onCallbackRegisterOver(account, password);
    closeKeyboards();
    onClose();
    release();
}

// Forgets the success dialog when it closes without being confirmed, so `m_listened` never points
// to a dialog that is gone.
void KvRegisterPanel::onDialogClose(KvDialog* dialog) {
    if (dialog == m_listened) m_listened = nullptr;
}

} // namespace Korvane
