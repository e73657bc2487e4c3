// The announcement editor and the reply of upUnionDesc.
#include "union/FixDescPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

// A reply to a save still on its way must not be delivered to a deleted delegate, so the panel
// takes itself off the channel first.
FixDescPanel::~FixDescPanel() {
    KvHttpPost1::instance()->destroy(this);
}

// All sizes follow from the window width. At width 480 the panel is 468 wide and the text box 426,
// which leaves left = (468 - 426) / 2 = 21. False when the base panel, the clip layer or the field
// cannot be made.
bool FixDescPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    const float w = win.width;
    const float c = w - 12;
    if (!KvPanelV2::init(UnionUi::text("union_30"), eng::Size(c, 260))) return false;
    eng::Node* content = getContent();
    eng::Node* outer = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 220));
    outer->setAnchorPoint(eng::Point(0.5f, 0));
    outer->setPosition(eng::Point(c / 2, 10));
    content->addChild(outer);
    m_boxWidth = w - 54;
    const float left = (c - m_boxWidth) / 2;
    m_box = KvStretchableImage::boxOfFrame("com_desc_box.png", eng::Size(m_boxWidth, 160));
    m_box->setAnchorPoint(eng::Point(0, 0));
    m_box->setPosition(eng::Point(left, 60));
    content->addChild(m_box);
    // The clip layer cuts the preview to the visible box. The label is always 115 high, so at rest
    // it fits into 160, while in the 80-high typing box its lower 35 are cut off.
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(m_boxWidth - 4, 160));
    m_clip->setPosition(eng::Point(2, 0));
    m_box->addChild(m_clip);
    m_preview = eng::LabelTTF::create("", "Arial", 12, eng::Size(w - 58, 115), eng::TextHAlignment::Left);
    m_preview->setColor(UnionUi::kValue);
    // Anchored at its top left, so setEditing only has to move the label to the new box height to
    // keep the first line at the top edge.
    m_preview->setAnchorPoint(eng::Point(0, 1));
    m_preview->setPosition(eng::Point(0, 160));
    m_clip->addChild(m_preview);
    m_inputBg = KvStretchableImage::boxOfFrame("com_input_BG.png", eng::Size(m_boxWidth, 22));
    m_inputBg->setAnchorPoint(eng::Point(0, 0));
    // The strip shares its lower edge with the field and lies where the resting box covers the
    // same area, so it is shown only while the box is lifted.
    m_inputBg->setPosition(eng::Point(left, 60));
    m_inputBg->setVisible(false);
    content->addChild(m_inputBg);
    m_reset = KvButton::getCommonButtonV2(commonText("reset"), 2, nullptr);
    m_reset->setPosition(eng::Point(w / 2 - 72, 38));
    m_ok = KvButton::getCommonButtonV2(commonText("Ok_2"), 65538, nullptr);
    m_ok->setPosition(eng::Point(w / 2 + 72, 38));
    for (KvButton* button : {m_reset, m_ok}) {
        button->m_delegate = this;
        content->addChild(button, 1);
    }
    m_field = KvTextField::create(15);
    if (!m_field) return false;
    m_field->setContentSize(eng::Size(m_boxWidth - 4, 22));
    m_field->setAnchorPoint(eng::Point(0, 0));
    m_field->setPosition(eng::Point(left + 2, 60));
    m_field->setColor(eng::Color3B::WHITE);
    if (KvTextInput* text = m_field->getInput()) {
        text->m_maxChars = 50;
        text->m_returnKeyType = 4;
    }
    m_field->m_delegate = this;
    content->addChild(m_field, 2);
    // The resting height of the frame, taken as mid-window. setEditing and onBoardChanged place
    // the frame from this value and not from where it stands, so repeated calls do not add up.
    m_restY = win.height / 2;
    return true;
}

std::string FixDescPanel::getText() const {
    // A missing field, input or text reads as empty, because a std::string must not be built from
    // null.
    KvTextInput* text = m_field ? m_field->getInput() : nullptr;
    return text && text->getText() ? text->getText() : "";
}

// Typing lifts the frame by 120 and halves the box. The box then spans 85 to 165, which clears the
// 22-high input strip at 60 to 82. Every value is set absolutely, so calling this twice with the
// same argument changes nothing, as when both the focus and the keyboard report.
void FixDescPanel::setEditing(bool editing) {
    if (eng::Node* frame = getFrame()) frame->setPositionY(editing ? m_restY + 120 : m_restY);
    m_reset->setVisible(!editing);
    m_ok->setVisible(!editing);
    setHeadShow(!editing);
    m_inputBg->setVisible(editing);
    const float height = editing ? 80 : 160;
    m_box->setContentSize(eng::Size(m_boxWidth, height));
    m_box->setPositionY(editing ? 85 : 60);
    m_clip->setContentSize(eng::Size(m_boxWidth - 4, height));
    m_preview->setPositionY(height);
    if (KvButton* close = getCloseButton()) close->setVisible(!editing);
}

void FixDescPanel::onExit() {
    // The keyboard is let go before the base leaves the scene, while the field is still in place.
    if (m_field) m_field->detachIme();
    KvPanelV2::onExit();
}

void FixDescPanel::onFocus(KvTextField* field) {
    (void)field;
    setEditing(true);
}

void FixDescPanel::onBlur(KvTextField* field) {
    (void)field;
    setEditing(false);
}

// The preview is a copy of the field's whole text, taken anew on each change and wrapped by the
// label's fixed width.
void FixDescPanel::onTextChanged(KvTextField* field) {
    (void)field;
    m_preview->setString(getText());
}

void FixDescPanel::onKeyReturn(KvTextField* field) {
    // The buttons come back here directly and do not wait for the blur callback to restore them.
    m_reset->setVisible(true);
    m_ok->setVisible(true);
    if (field) field->setFocus(false);
}

void FixDescPanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    // The frame first drops to its resting height, even when the field has no focus. A focused
    // field with the keyboard up is then raised again by setEditing, and a height of 0 ends the
    // typing instead.
    if (eng::Node* frame = getFrame()) frame->setPositionY(m_restY);
    if (!field || !field->isFocused()) return;
    if (keyboardHeight > 0)
        setEditing(true);
    else
        field->setFocus(false);
}

void FixDescPanel::onButtonClick(KvButton* button) {
    if (button && button == m_reset) {
        // Resetting empties only the input and its preview. The union's announcement changes after
        // a confirmed save, not here.
        if (KvTextInput* text = m_field->getInput()) text->setText("");
        m_preview->setString("");
    } else if (button && button == m_ok) {
        // The text is kept because onHttpPostBack puts it into the model, and the reply is not
        // read for it.
        m_sent = getText();
        // Encoded because a typed character such as & would otherwise end the parameter early.
        const std::string query = "&desc=" + KvUrlEncoder::encode(m_sent);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionUpUnionDesc, query.c_str(), nullptr,
                                           nullptr);
    } else {
        KvPanelV2::onButtonClick(button);
    }
}

void FixDescPanel::onHttpPostBack(PostInfo* info) {
    // A failed request or the reply to another command leaves the panel open with its text, so the
    // player can press OK again.
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::UnionUpUnionDesc)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, "union|upuniondesc")) {
        eng::logWarning("FixDescPanel", "upUnionDesc reply without its member");
        UnionUi::badData();
        return;
    }
    UnionModel* model = UnionModel::instance();
    // The model gets the new text before updateFinish, so that whoever is told reads the new
    // announcement. Closing comes last, as nothing of the panel is needed after it.
    model->desc = m_sent;
    model->updateFinish();
    onClose();
}

} // namespace Korvane
