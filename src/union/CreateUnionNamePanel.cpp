// The union's input dialogs: layout, keyboard lift and the name editor itself.
#include "union/CreateUnionNamePanel.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/UnionUi.h"

#include "engine/Director.h"

namespace Korvane {

// Lays out a small input dialog and hands its text out on request, without checking or sending it.
// init picks the title, sizes and character limit and leaves the widgets to build, which must
// succeed before caption adds to the content. The OK button gets no delegate here, so whoever
// opens the dialog has to set one, then read getString and close it. Keyboard events come from the
// field and move the frame or end the input.
bool CreateUnionNamePanel::init() {
    if (!build(UnionUi::text("union_85"), 136, 100, 60, 8)) return false;
    caption("union_81", 88, UnionUi::kCaption);
    return true;
}

// False leaves a half-built panel that must not be shown: the buttons are made after the field and
// are still null when the field fails.
bool CreateUnionNamePanel::build(const char* title, float height, float boxHeight, float inputY, int limit) {
    if (!KvPanelV2::init(title, eng::Size(250, height))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(242, boxHeight));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(125, 8));
    content->addChild(box);
    eng::Node* input = KvStretchableImage::boxOfFrame("com_input_BG.png", eng::Size(154, 24));
    input->setAnchorPoint(eng::Point(0.5f, 0.5f));
    input->setPosition(eng::Point(125, inputY));
    content->addChild(input);
    m_field = KvTextField::create(15);
    if (!m_field) return false;
    m_field->setContentSize(eng::Size(150, 20));
    m_field->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Centre of the 154 by 24 input box, which is the parent, not of the dialog; at 150 by 20 the
    // field keeps a margin of 2 on each side.
    m_field->setPosition(eng::Point(77, 12));
    m_field->setColor(eng::Color3B::WHITE);
    if (KvTextInput* text = m_field->getInput()) {
        text->m_maxChars = limit;
        text->m_returnKeyType = 4;
    }
    m_field->m_delegate = this;
    input->addChild(m_field);
    m_okButton = KvButton::getCommonButtonV2(commonText("Ok_2"), 2, nullptr);
    m_okButton->setPosition(eng::Point(125 - 48, 30));
    content->addChild(m_okButton, 1);
    m_cancelButton = KvButton::getCommonButtonV2(commonText("Cancel_2"), 65538, nullptr);
    m_cancelButton->setPosition(eng::Point(125 + 48, 30));
    m_cancelButton->m_delegate = this;
    content->addChild(m_cancelButton, 1);
    return true;
}

void CreateUnionNamePanel::caption(const char* key, float y, const eng::Color3B& color) {
    UnionUi::label(getContent(), UnionUi::text(key), 10, color, eng::Point(0.5f, 0.5f), eng::Point(125, y));
}

// A missing field, input or text reads as an empty string, so callers need no null test.
std::string CreateUnionNamePanel::getString() const {
    KvTextInput* text = m_field ? m_field->getInput() : nullptr;
    return text && text->getText() ? text->getText() : "";
}

void CreateUnionNamePanel::onExit() {
    if (m_field) m_field->detachIme();
    KvPanelV2::onExit();
}

void CreateUnionNamePanel::onButtonClick(KvButton* button) {
    if (button && button == m_cancelButton) {
        onClose();
        return;
    }
    KvPanelV2::onButtonClick(button);
}

void CreateUnionNamePanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    (void)field;
    // Repeated reports of one height are dropped. In a window 320 high the frame's centre goes
    // from 160 to 220 for whatever height above zero, and back to 160 at zero.
    if (keyboardHeight == m_boardHeight) return;
    m_boardHeight = keyboardHeight;
    const float middle = eng::Director::instance()->getWinSize().height / 2;
    if (eng::Node* frame = getFrame()) frame->setPositionY(keyboardHeight > 0 ? middle + 60 : middle);
}

void CreateUnionNamePanel::onBlur(KvTextField* field) {
    if (field) field->detachIme();
}

void CreateUnionNamePanel::onKeyReturn(KvTextField* field) {
    if (field) field->setFocus(false);
}

} // namespace Korvane
