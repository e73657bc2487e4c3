// Changing the password.
#include "home/KvMdCodePanel.h"

#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvAccountFormParts.h"
#include "home/KvMdCodeDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

using KvAccountFormParts::trimmedText;

// The init result goes straight to finishCreate with the new panel, so a panel whose init stopped
// halfway is never handed to the caller.
KvMdCodePanel* KvMdCodePanel::create() {
    auto* panel = new KvMdCodePanel();
    return eng::finishCreate(panel, panel->init());
}

KvMdCodePanel::~KvMdCodePanel() {
    // The typed passwords leave no copy behind in the fields' inputs.
    for (KvTextField* field : {m_oldField, m_newField})
        if (field && field->getInput()) field->getInput()->setText("");
}

// Builds one labelled password row centred on height y and returns its field, or null when the
// field can't be made. The label's right edge sits 95 points left of centre and the field reaches
// 90 to each side, so 5 points stay between them: in a content 480 wide the label ends at 145 and
// the field spans 150 to 330.
KvTextField* KvMdCodePanel::makeField(const char* labelKey, float y) {
    eng::Node* content = getContent();
    float x = content->getContentSize().width / 2;
    eng::LabelTTF* label = eng::LabelTTF::create(commonText(labelKey), "Arial", 12);
    label->setColor(kColorPale);
    label->setAnchorPoint(eng::Point(1, 0.5f));
    label->setPosition(eng::Point(x - 95, y));
    content->addChild(label);
    KvTextField* field = KvTextField::create(15);
    if (!field) return nullptr;
    field->setContentSize(eng::Size(180, 30));
    field->ignoreAnchorPointForPosition(false);
    field->setAnchorPoint(eng::Point(0.5f, 0.5f));
    field->setPosition(eng::Point(x, y));
    // Both fields start masked, matching a show box that starts unchecked.
    field->setIsPassword(true);
    if (KvTextInput* input = field->getInput()) input->m_maxChars = kMaxChars;
    field->m_delegate = this;
    content->addChild(field, 1);
    return field;
}

bool KvMdCodePanel::init() {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(commonText("setpanel_role_5"), win)) return false;
    if (m_closeButton) m_closeButton->changImages("com_back.png", "com_back.png", "com_back.png", true);
    const eng::Size size = getContent()->getContentSize();
    m_oldField = makeField("setpanel_old_code", size.height - 80);
    // Rows are 40 points apart and a field is 30 high, which leaves a gap of 10.
    m_newField = makeField("setpanel_new_code", size.height - 120);
    m_showBox = KvCheckBox::CheckBoxWithImages("develop_box.png", "develop_right.png");
    m_modifyButton = KvButton::getCommonButtonV2(commonText("Modify"), 65538, "com_click.wav");
    // Later handlers use these four members without a null check, so init must fail here if one is
    // missing.
    if (!m_oldField || !m_newField || !m_showBox || !m_modifyButton) return false;
    m_showBox->setString(commonText("setpanel_show_code"), kColorPale, 12);
    m_showBox->setPosition(eng::Point(size.width / 2 - 60, size.height - 155));
    m_showBox->m_delegate = this;
    getContent()->addChild(m_showBox, 1);
    m_modifyButton->setPosition(eng::Point(size.width / 2, size.height - 195));
    m_modifyButton->m_delegate = this;
    getContent()->addChild(m_modifyButton, 1);
    return true;
}

void KvMdCodePanel::closeKeyboards() {
    for (KvTextField* field : {m_oldField, m_newField})
        if (field) field->detachIme();
}

// Checked means readable: the box's state is inverted for both fields together.
void KvMdCodePanel::onCheckChange(KvCheckBox* box) {
    if (box != m_showBox) return;
    for (KvTextField* field : {m_oldField, m_newField})
        field->setIsPassword(!box->isCheck());
}

void KvMdCodePanel::onKeyReturn(KvTextField* field) {
    (void)field;
    m_modifyButton->m_heldState = KvButtonStatePressed;
    m_oldField->setFocus(false);
}

void KvMdCodePanel::onButtonClick(KvButton* button) {
    // The null test keeps a null button from matching.
    if (button && button == m_modifyButton) {
        // Both fields must hold text after trimming; otherwise the hint appears and the panel
        // stays open with what was typed.
        if (trimmedText(m_oldField).empty() || trimmedText(m_newField).empty()) {
            KvFloatMessage::showFloatMessage(KvFloatMessageText, loginText("activate_3"), m_modifyButton);
            return;
        }
        closeKeyboards();
        // The delegate or onClose may drop the last outside reference, so the panel holds itself
        // until both calls have returned.
        retain();
        if (m_codeDelegate) m_codeDelegate->onModifyCodeSuc();
        onClose();
        release();
        return;
    }
    // Buttons other than the modify button, such as the close button, are left to the base panel.
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
