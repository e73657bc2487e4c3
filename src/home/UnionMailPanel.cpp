// The mail composer: the form, its two layouts, the checks and the send.
#include "home/UnionMailPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

// Runs a mail form with receiver, subject and body, checks it, posts it and closes once the server
// confirms. The body is typed into an input field, but its text is copied on every change to a
// wrapped label, and that label is what gets sent. Focus on the body switches to an edit layout
// raised above the keyboard, and losing focus brings back the resting one. The mode chosen in init
// decides whether a receiver is checked and which command is posted; the reply handler goes by the
// command, not the mode.
constexpr const char* kTag = "UnionMailPanel";
const eng::Color3B kGold(240, 167, 40);
constexpr float kRestBodyHeight = 140;
constexpr float kEditBodyHeight = 115;
// 30 less than the edit height, matching the 30 more that the content is raised: the top of the
// body box stays at the same place on screen for either keyboard size.
constexpr float kHighKeyboardBodyHeight = 85;
constexpr float kRaise = 110;
constexpr float kHighRaise = 140;
constexpr float kHighKeyboard = 180;

const char* unionText(const char* key) {
    return KvTextManage::instance()->get("union_CN.json", key);
}

// Turns a missing field or a null text into an empty string, since building a std::string from
// null is not allowed.
std::string textOf(const KvTextField* field) {
    const char* text = field ? field->getString() : nullptr;
    return text ? text : "";
}

// Text made only of characters that trimming removes counts as blank, just like an empty one. The
// caller's string is left untouched.
bool blank(const std::string& text) {
    return KvString::stringWithCString(text.c_str())->trimStart()->trimEnd()->length() == 0;
}

// The field has a transparent background because the form draws its boxes separately. The limit is
// set on the inner input, so a field without one gets no limit. Null is passed on for init to
// check.
KvTextField* makeField(float width, float height, int limit, const eng::Point& anchor) {
    KvTextField* field = KvTextField::create(15);
    if (!field) return nullptr;
    field->setBackgTrans(true);
    field->setContentSize(eng::Size(width, height));
    field->setColor(eng::Color3B::WHITE);
    field->ignoreAnchorPointForPosition(false);
    field->setAnchorPoint(anchor);
    if (KvTextInput* input = field->getInput()) {
        input->m_maxChars = limit;
        input->m_returnKeyType = 4;
    }
    return field;
}

} // namespace

UnionMailPanel* UnionMailPanel::create(int mode, const char* name) {
    auto* panel = new UnionMailPanel();
    return eng::finishCreate(panel, panel->init(mode, name));
}

// Requests name this panel as the receiver of their reply, so it withdraws from the http object
// before it is gone.
UnionMailPanel::~UnionMailPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool UnionMailPanel::init(int mode, const char* name) {
    const eng::Size win = eng::Director::instance()->getWinSize();
    const float W = win.width;
    const float H = win.height;
    if (!KvPanelV2::init(unionText("union_77"), win)) return false;
    m_mode = mode;

    m_frameBox = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(W - 18, 272));
    m_frameBox->ignoreAnchorPointForPosition(false);
    // Anchored at its top left corner, so 272 high at y 280 it reaches down to 8.
    m_frameBox->setAnchorPoint(eng::Point(0, 1));
    m_frameBox->setPosition(9, 280);
    m_content->addChild(m_frameBox);

    const std::pair<const char*, float> captions[] = {{"union_78", 260}, {"union_79", 228}};
    for (const auto& caption : captions) {
        eng::LabelTTF* label = eng::LabelTTF::create(unionText(caption.first), "Arial", 11);
        label->setColor(kGold);
        label->setAnchorPoint(eng::Point(0, 1));
        label->setPosition(25, caption.second);
        m_content->addChild(label);
    }
    for (float y : {264.0f, 232.0f}) {
        eng::Node* box = KvStretchableImage::boxOfFrame("op_box2.png", eng::Size(274, 22));
        box->ignoreAnchorPointForPosition(false);
        box->setAnchorPoint(eng::Point(0, 1));
        // The boxes run from x 78 to 352; the fields placed over them later start at 80 and are
        // 270 wide, which leaves 2 free on each side.
        box->setPosition(78, y);
        m_content->addChild(box);
    }
    m_bodyBox = KvStretchableImage::boxOfFrame("op_box2.png", eng::Size(W - 54, 141));
    m_bodyBox->ignoreAnchorPointForPosition(false);
    m_bodyBox->setAnchorPoint(eng::Point(0, 0));
    m_bodyBox->setPosition(27, 60);
    m_content->addChild(m_bodyBox);
    m_editStrip = KvStretchableImage::boxOfFrame("stand_box_3.png", eng::Size(W - 54, 22));
    m_editStrip->ignoreAnchorPointForPosition(false);
    m_editStrip->setAnchorPoint(eng::Point(0, 0));
    m_editStrip->setPosition(27, 60);
    // Shown only while the body is edited, as the background of the input line.
    m_editStrip->setVisible(false);
    m_content->addChild(m_editStrip);

    m_resetButton = KvButton::getCommonButtonV2(commonText("reset_2"), 2, "com_click.wav");
    m_sendButton = KvButton::getCommonButtonV2(commonText("send"), 0x10002, "com_click.wav");
    if (!m_resetButton || !m_sendButton) return false;
    m_resetButton->setPosition(168, 38);
    m_sendButton->setPosition(W - 168, 38);
    for (KvButton* button : {m_resetButton, m_sendButton}) {
        button->m_delegate = this;
        m_content->addChild(button);
    }

    m_receiver = makeField(270, 22, kNameLimit, eng::Point(0, 1));
    m_subject = makeField(270, 22, kSubjectLimit, eng::Point(0, 1));
    m_body = makeField(W - 58, 141, kBodyLimit, eng::Point(0, 0));
    if (!m_receiver || !m_subject || !m_body) return false;
    m_receiver->setPosition(80, 264);
    m_subject->setPosition(80, 232);
    m_body->setPosition(29, 60);
    for (KvTextField* field : {m_receiver, m_subject, m_body}) {
        field->m_delegate = this;
        // The higher z-order keeps the fields above the boxes, whatever order they were added in.
        m_content->addChild(field, 1);
    }

    m_bodyClip = KvClipLayer::create();
    m_bodyClip->ignoreAnchorPointForPosition(false);
    m_bodyClip->setAnchorPoint(eng::Point(0, 0));
    m_bodyClip->setPosition(2, 0);
    // Narrower than the box by 4 and shifted by 2, so the text keeps clear of both side edges.
    m_bodyClip->setContentSize(
        eng::Size(m_bodyBox->getContentSize().width - 4, m_bodyBox->getContentSize().height));
    m_bodyBox->addChild(m_bodyClip);
    m_bodyLabel = eng::LabelTTF::create("", "Arial", 12, eng::Size(W - 58, 115), eng::TextHAlignment::Left);
    m_bodyLabel->setColor(eng::Color3B(243, 234, 160));
    m_bodyLabel->setAnchorPoint(eng::Point(0, 1));
    m_bodyLabel->setPosition(0, m_bodyClip->getContentSize().height);
    m_bodyClip->addChild(m_bodyLabel);

    // The content's resting height. The layouts add to this value and not to the current position,
    // so repeated raises do not pile up: in a window 320 high the content rests at 160 and is
    // raised to 270 or 300.
    m_restingHeight = H / 2;
    // A union mail goes to every member: its receiver line names them and cannot be changed, even
    // when the opener gave no name.
    if (!name && mode == kUnionMode) name = unionText("union_53");
    if (name) {
        if (KvTextInput* input = m_receiver->getInput()) input->setText(name);
    }
    if (mode == kUnionMode) m_receiver->setIsTouchEnable(false);
    return true;
}

void UnionMailPanel::setBodyBoxHeight(float height) {
    m_bodyBox->setContentSize(eng::Size(m_bodyBox->getContentSize().width, height));
    m_bodyClip->setContentSize(eng::Size(m_bodyBox->getContentSize().width - 4, height));
    // The label hangs from its top edge, so it must follow the clip's height. Without this, going
    // from 140 to 85 would leave its top 55 above the visible area, hiding the first lines.
    m_bodyLabel->setPosition(0, m_bodyClip->getContentSize().height);
}

void UnionMailPanel::setEditLayout() {
    m_content->setPositionY(m_restingHeight + kRaise);
    m_resetButton->setVisible(false);
    m_sendButton->setVisible(false);
    m_body->setInputShow(true);
    setHeadShow(false);
    m_editStrip->setVisible(true);
    // Makes room for the strip, which covers 60 to 82. With the edit height of 115 the box still
    // ends at 200, the same top edge as at rest.
    m_bodyBox->setPositionY(85);
    setBodyBoxHeight(kEditBodyHeight);
    // The input shrinks to the strip's one line while the box above it shows the whole wrapped
    // text.
    m_body->setContentSize(m_editStrip->getContentSize());
    if (m_closeButton) m_closeButton->setVisible(false);
    m_frameBox->setVisible(false);
}

// Undoes each step of setEditLayout; anything newly changed there needs its counterpart here, or
// it stays after editing ends.
void UnionMailPanel::setRestLayout() {
    m_content->setPositionY(m_restingHeight);
    m_resetButton->setVisible(true);
    m_sendButton->setVisible(true);
    m_body->setInputShow(false);
    setHeadShow(true);
    m_editStrip->setVisible(false);
    m_bodyBox->setPositionY(60);
    setBodyBoxHeight(kRestBodyHeight);
    m_body->setContentSize(eng::Size(m_bodyBox->getContentSize().width, kRestBodyHeight));
    if (m_closeButton) m_closeButton->setVisible(true);
    m_frameBox->setVisible(true);
}

void UnionMailPanel::onFocus(KvTextField* field) {
    if (!field) return;
    if (field == m_receiver || field == m_subject) {
        for (KvTextField* other : {m_receiver, m_subject, m_body})
            if (other != field) other->setFocus(false);
        return;
    }
    if (field != m_body) return;
    // The body is left out of this, as it has just gained focus; the two other fields give theirs
    // up before the layout changes.
    m_receiver->setFocus(false);
    m_subject->setFocus(false);
    setEditLayout();
}

void UnionMailPanel::onBlur(KvTextField* field) {
    if (field == m_body) setRestLayout();
}

void UnionMailPanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    (void)field;
    // Starts from rest, so with the receiver or subject focused the content is not raised at all.
    // A height of exactly 180 still counts as the normal keyboard; only more than that uses the
    // higher raise.
    m_content->setPositionY(m_restingHeight);
    if (!m_body->isFocused()) return;
    if (keyboardHeight > kHighKeyboard) {
        m_content->setPositionY(m_restingHeight + kHighRaise);
        setBodyBoxHeight(kHighKeyboardBodyHeight);
    } else if (keyboardHeight > 0) {
        m_content->setPositionY(m_restingHeight + kRaise);
        setBodyBoxHeight(kEditBodyHeight);
    } else if (keyboardHeight == 0) {
        // Height 0 means the keyboard is gone, so the body must not keep the focus.
        m_body->setFocus(false);
    }
}

void UnionMailPanel::onKeyReturn(KvTextField* field) {
    if (field == m_receiver) {
        m_subject->setFocus(true);
        m_receiver->setFocus(false);
    } else if (field == m_subject) {
        // The subject is not released here: onFocus clears the other fields when the body reports
        // its focus.
        m_body->setFocus(true);
    } else if (field == m_body) {
        m_resetButton->setVisible(true);
        m_sendButton->setVisible(true);
        m_body->setFocus(false);
    }
}

void UnionMailPanel::onTextChanged(KvTextField* field) {
    // Keeps the label equal to the input. Sending reads the label, so a change that skipped this
    // step would not be sent.
    if (field == m_body) m_bodyLabel->setString(textOf(m_body));
}

void UnionMailPanel::onLimitCount(KvTextField* field) {
    (void)field;
}

void UnionMailPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_resetButton) {
        onResetClick();
    } else if (button == m_sendButton) {
        onSendClick();
    } else if (button == m_closeButton) {
        for (KvTextField* field : {m_receiver, m_subject, m_body})
            if (field) field->detachIme();
    }
    KvPanelV2::onButtonClick(button);
}

void UnionMailPanel::onResetClick() {
    // Empties input and label together, because either one alone would leave old text on view or
    // in the next mail. Receiver and subject are kept.
    if (KvTextInput* input = m_body->getInput()) input->setText("");
    m_bodyLabel->setString("");
}

void UnionMailPanel::onSendClick() {
    const std::string receiver = textOf(m_receiver);
    const std::string subject = textOf(m_subject);
    const std::string body = m_bodyLabel->getString();
    // A union mail carries no receiver: its fixed line is not checked.
    const char* missing = m_mode != kUnionMode && blank(receiver) ? "union_80"
                          : blank(subject)                        ? "union_13"
                          : blank(body)                           ? "union_14"
                                                                  : nullptr;
    if (missing) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, "", unionText(missing));
        return;
    }
    // Sent untrimmed and encoded whole, so "&", "=", "+" and "%" stay inside their value.
    std::string query;
    KvCommand command = KvCommand::UnionSendMail;
    if (m_mode != kUnionMode) {
        command = KvCommand::MailSendMail;
        query = "&name=" + KvUrlEncoder::encode(receiver);
    }
    // A union mail with subject "Hi" and body "Yo" posts "&subject=Hi&content=Yo"; a personal one
    // has "&name=" and its receiver in front. The form stays open until the reply arrives.
    query += "&subject=" + KvUrlEncoder::encode(subject) + "&content=" + KvUrlEncoder::encode(body);
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, nullptr, KvPostFlags::Default);
}

void UnionMailPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    // The answer sits under a member named after the command, so the command id picks the name.
    // Replies to other commands are ignored.
    const char* member = info->cmdId == commandId(KvCommand::UnionSendMail)  ? "union|sendmail"
                         : info->cmdId == commandId(KvCommand::MailSendMail) ? "mail|sendmail"
                                                                             : nullptr;
    if (!member) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* data = replyObject(reply, member);
    if (!data) {
        eng::logWarning(kTag, "send reply without \"%s\"", member);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), unionText("union_20"), nullptr);
        return;
    }
    // Starts as a failure, so only a value that was read and is not 0 counts as sent. After a
    // refusal the form stays open with its text for another try.
    int isOk = 0;
    replyInt(data, "is_ok", isOk);
    if (isOk == 0) {
        KvDialog::showMessageBox(unionText("union_20"), commonText("tip"), nullptr);
        return;
    }
    eng::logInfo(kTag, "mail: sent");
    KvDialog::showMessageBox(unionText("union_19"), commonText("tip"), nullptr);
    for (KvTextField* field : {m_receiver, m_subject, m_body})
        field->detachIme();
    // Comes last, after the keyboard is detached, since nothing here may rely on the panel once it
    // is closed.
    onClose();
}

} // namespace Korvane
