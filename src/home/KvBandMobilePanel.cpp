// Binding a mobile number.
#include "home/KvBandMobilePanel.h"

#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvAccountFormParts.h"
#include "home/KvBandMobileDelegate.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Korvane {

KvBandMobilePanel* KvBandMobilePanel::create() {
    auto* panel = new KvBandMobilePanel();
    return eng::finishCreate(panel, panel->init());
}

bool KvBandMobilePanel::init() {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(commonText("setpanel_role_7_0"), win)) return false;
    if (m_closeButton) m_closeButton->changImages("com_back.png", "com_back.png", "com_back.png", true);
    eng::Node* content = getContent();
    const eng::Size size = content->getContentSize();

    m_prompt = eng::LabelTTF::create(commonText("setpanel_role_9"), "Arial", 12);
    m_prompt->setColor(kColorPale);
    m_prompt->setAnchorPoint(eng::Point(0.5f, 0));
    m_prompt->setPosition(eng::Point(size.width / 2, size.height - 80));
    content->addChild(m_prompt);

    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(160, 32));
    box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    box->setPosition(eng::Point(size.width / 2, size.height - 117));
    content->addChild(box);
    m_field = KvTextField::create(15);
    if (!m_field) return false;
    m_field->setBackgTrans(true);
    m_field->setContentSize(eng::Size(150, 38));
    m_field->ignoreAnchorPointForPosition(false);
    m_field->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_field->setPosition(eng::Point(size.width / 2, size.height - 117));
    // A numeric pad for the phone number.
    m_field->setKeyboardType(4);
    if (KvTextInput* input = m_field->getInput()) {
        input->m_maxChars = kMaxDigits;
        input->m_returnKeyType = 7;
    }
    m_field->m_delegate = this;
    content->addChild(m_field, 1);

    m_nextButton = KvButton::getCommonButtonV2(commonText("nextstep"), 5, "com_click.wav");
    m_okButton = KvButton::getCommonButtonV2(commonText("setpanel_ok"), 65541, "com_click.wav");
    if (!m_nextButton || !m_okButton) return false;
    for (KvButton* button : {m_nextButton, m_okButton}) {
        button->setPosition(eng::Point(size.width / 2, size.height - 150));
        button->m_delegate = this;
        content->addChild(button, 1);
    }
    m_okButton->setVisible(false);
    return true;
}

void KvBandMobilePanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    if (m_field) m_field->setFocus(true);
}

void KvBandMobilePanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    // The form has one field: it keeps the focus while the form is open.
    if (field == m_field && keyboardHeight <= 0) m_field->setFocus(true);
}

std::string KvBandMobilePanel::typed() const {
    return KvAccountFormParts::trimmedText(m_field);
}

void KvBandMobilePanel::nextStep() {
    std::string number = typed();
    if (number.empty()) {
        KvFloatMessage::showFloatMessage(KvFloatMessageText, loginText("activate_25"), m_nextButton);
        return;
    }
    if (!std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        KvFloatMessage::showFloatMessage(KvFloatMessageText, loginText("activate_26"), m_nextButton);
        return;
    }
    m_number = number;
    m_prompt->setString(commonText("setpanel_role_10"));
    m_nextButton->setVisible(false);
    m_okButton->setVisible(true);
    if (KvTextInput* input = m_field->getInput()) input->setText("");
}

void KvBandMobilePanel::confirm() {
    // The code is not checked: nothing is sent for it.
    if (typed().empty()) {
        KvFloatMessage::showFloatMessage(KvFloatMessageText, loginText("activate_24"), m_okButton);
        return;
    }
    m_field->detachIme();
    UserData::instance()->setMobile(m_number);
    retain();
    if (m_bandDelegate) m_bandDelegate->onBandMobileSuc();
    onClose();
    release();
}

void KvBandMobilePanel::onButtonClick(KvButton* button) {
    if (button && button == m_nextButton && m_nextButton->isVisible()) {
        nextStep();
        return;
    }
    if (button && button == m_okButton && m_okButton->isVisible()) {
        confirm();
        return;
    }
    if (m_field) m_field->detachIme();
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
