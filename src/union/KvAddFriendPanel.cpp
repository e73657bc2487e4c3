// The add-friend panel: the name field, the local check and the server's answer.
#include "union/KvAddFriendPanel.h"

#include "frame/KvColors.h"
#include "frame/KvTextManage.h"
#include "model/FriendInfoList.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "union/AddFriendDelegate.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

namespace {

const char* const kFriendTable = "friend_CN.json";
constexpr int kDoneKeyType = 7;

const char* friendText(const char* key) {
    return KvTextManage::instance()->get(kFriendTable, key);
}

// Cuts blanks from both ends. For two blanks, "Li" and a line break, first is 2 and the last
// character is at 3, so 3 - 2 + 1 = 2 characters are taken from 2 on. Text of blanks alone returns
// early, since substr with npos as its start would throw.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

// The model has a single listener slot. It is emptied only while it still points here, because the
// friends window may have taken it over since.
KvAddFriendPanel::~KvAddFriendPanel() {
    FriendInfoList* model = FriendInfoList::instance();
    if (model->listener == this) model->listener = nullptr;
}

// Positions are measured down from the top of the content area. The box is 160 wide and the field
// 150, both centred, which leaves 5 at each side of the text.
bool KvAddFriendPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(commonText("friend_add"), eng::Size(win.width - 12, 288))) return false;
    const eng::Size size = m_content->getContentSize();
    const float w = size.width;
    const float h = size.height;

    eng::LabelTTF* hint = eng::LabelTTF::create(friendText("friend_17"), "Arial", 11);
    hint->setColor(kColorPale);
    hint->setAnchorPoint(eng::Point(0.5f, 0));
    hint->setPosition(w / 2, h - 100);
    m_content->addChild(hint);

    m_addButton = KvButton::getCommonButtonV2(friendText("friend_4"), 5, "com_click.wav");
    // Without its button the panel still opens; later uses of the button in this class take a null
    // one into account or pass it on.
    if (m_addButton) {
        m_addButton->setAnchorPoint(eng::Point(0.5f, 0));
        m_addButton->setPosition(w / 2 + 130, h - 75);
        m_addButton->m_delegate = this;
        m_content->addChild(m_addButton, 2);
    }

    m_inputBox = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(160, 30));
    m_inputBox->setAnchorPoint(eng::Point(0.5f, 0));
    m_inputBox->setPosition(w / 2, h - 76);
    m_content->addChild(m_inputBox, 1);

    m_field = KvTextField::create(15);
    if (!m_field) return false;
    m_field->setBackgTrans(true);
    m_field->setContentSize(eng::Size(150, 38));
    m_field->setColor(eng::Color3B::WHITE);
    // Makes the position refer to the anchor set next, which is what centres the field on w / 2.
    m_field->ignoreAnchorPointForPosition(false);
    m_field->setAnchorPoint(eng::Point(0.5f, 0));
    m_field->setPosition(w / 2, h - 80 + 8.5f);
    m_field->m_delegate = this;
    if (KvTextInput* input = m_field->getInput()) {
        input->m_maxChars = kNameLimit;
        input->m_returnKeyType = kDoneKeyType;
    }
    m_content->addChild(m_field, 1);
    return true;
}

void KvAddFriendPanel::afterShowCall() {
    // The field takes the focus as soon as the panel is shown, so the player can type without
    // tapping it.
    if (m_field) m_field->setFocus(true);
    KvPanelV2::afterShowCall();
}

void KvAddFriendPanel::onButtonClick(KvButton* button) {
    if (button && button == m_addButton) return add();
    // Any click other than on the add button takes the field away before the base handles it. The
    // keyboard is detached first, while the field still exists, and the pointer is nulled because
    // add and afterShowCall test it.
    if (m_field) {
        m_field->detachIme();
        m_field->removeFromParentAndCleanup(true);
        m_field = nullptr;
    }
    KvPanelV2::onButtonClick(button);
}

void KvAddFriendPanel::add() {
    if (!m_field) return;
    const std::string text = m_field->getString() ? m_field->getString() : "";
    // Trimming serves only this test for an empty name; the request carries the text as it was
    // typed.
    if (trimmed(text).empty()) {
        KvFloatMessage::showFloatMessageEx(m_addButton, friendText("friend_20"), 10, eng::Color3B(255, 0, 0),
                                           KvFloatMessageAbove);
        return;
    }
    FriendInfoList* model = FriendInfoList::instance();
    // The listener must be set before the request, as the answer comes back through it to
    // onRelation. It is set for each name because the window takes the slot for itself after a
    // success.
    model->listener = this;
    model->addFriend(-1, text.c_str());
    // Emptied without waiting for the answer, so the next name can be typed at once.
    if (KvTextInput* input = m_field->getInput()) input->setText("");
}

// Both outcomes are floated over the button, but only a success reaches the window, whose
// onAddFriend then asks for the friend and fan lists again.
void KvAddFriendPanel::onRelation(relation kind, bool success) {
    if (kind != relation::AddFriend) return;
    KvFloatMessage::showFloatMessageEx(m_addButton, friendText(success ? "friend_18" : "friend_19"), 10,
                                       eng::Color3B(255, 255, 0), KvFloatMessageAbove);
    if (success && m_addDelegate) m_addDelegate->onAddFriend();
}

void KvAddFriendPanel::onLimitCount(KvTextField*) {
    KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, friendText("friend_21"));
}

void KvAddFriendPanel::onKeyReturn(KvTextField* field) {
    if (m_addButton) m_addButton->setPressed(true);
    if (field) field->setFocus(false);
}

void KvAddFriendPanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    // Height 0 means the keyboard has gone. The focus is dropped and taken again, in this order,
    // so that the field is focused anew and not merely left focused.
    if (!field || keyboardHeight != 0) return;
    field->setFocus(false);
    field->setFocus(true);
}

void KvAddFriendPanel::onBlur(KvTextField*) {}

} // namespace Korvane
