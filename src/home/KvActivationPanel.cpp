// Role creation.
#include "home/KvActivationPanel.h"

#include "frame/KvColors.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "home/KvActivationPanelDelegate.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvMessageTip.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <cstdlib>

namespace Korvane {

namespace {
// Strips spaces, tabs and line ends from both ends and keeps those inside: " Li Bo\n" gives "Li
// Bo". Text of nothing but such characters gives an empty string, which the create button refuses.
std::string trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
} // namespace

KvActivationPanel* KvActivationPanel::create() {
    auto* panel = new KvActivationPanel();
    return eng::finishCreate(panel, panel->init());
}

KvActivationPanel::~KvActivationPanel() {
    // Removes this panel from the poster, which was given it as delegate for the create command; a
    // late reply must not reach a deleted object.
    KvHttpPost1::instance()->destroy(this);
}

// Builds the form in two coordinate systems: the create button and countdown label are placed in
// window units on the panel, the name field and random button in units of the background that
// holds them. The create button and name field are required, the random button is optional.
bool KvActivationPanel::init() {
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init("", win)) return false;
    eng::Sprite* background = eng::Sprite::create("login_back_v3.png");
    eng::Node* back = background;
    // A plain node takes the place of a missing picture, 100 smaller than the window each way, so
    // the positions derived from backSize below still work.
    if (!back) {
        back = eng::Node::create();
        back->setContentSize(eng::Size(win.width - 100, win.height - 100));
    }
    back->setAnchorPoint(eng::Point(0.5f, 1));
    back->setPosition(eng::Point(win.width / 2, win.height));
    addChild(back);
    eng::Size backSize = back->getContentSize();

    m_countdownLabel = eng::LabelTTF::create(loginText("login_5"), "Arial", 20);
    m_countdownLabel->setColor(kColorGold);
    m_countdownLabel->setAnchorPoint(eng::Point(0.5f, 0));
    m_countdownLabel->setPosition(eng::Point(win.width / 2, win.height / 3));
    // Hidden until a role has been created; onHttpPostBack shows it.
    m_countdownLabel->setVisible(false);
    addChild(m_countdownLabel);

    m_createButton = KvButton::getCommonButtonV2(loginText("activate_16"), 65541, "com_click.wav");
    if (!m_createButton) return false;
    m_createButton->setAnchorPoint(eng::Point(0.5f, 0));
    m_createButton->setPosition(eng::Point(win.width / 2, win.height - 120));
    m_createButton->m_delegate = this;
    addChild(m_createButton, 2);

    m_nameField = KvTextField::create(15);
    if (!m_nameField) return false;
    m_nameField->setBackgTrans(true);
    m_nameField->setContentSize(eng::Size(150, 32));
    m_nameField->setAnchorPoint(eng::Point(0.5f, 0));
    // Makes the bottom centre anchor count when the field is positioned.
    m_nameField->ignoreAnchorPointForPosition(false);
    m_nameField->setPosition(eng::Point(backSize.width / 2 - 5, backSize.height / 2 - 26));
    if (KvTextInput* input = m_nameField->getInput()) input->m_maxChars = kMaxNameChars;
    m_nameField->m_delegate = this;
    back->addChild(m_nameField, 2);

    m_randomButton =
        KvButton::buttonWithImages("random_btn.png", "random_btn.png", "random_btn.png", "com_click.wav");
    if (m_randomButton) {
        m_randomButton->setAnchorPoint(eng::Point(0.5f, 0));
        m_randomButton->setPosition(eng::Point(backSize.width / 2 + 80, backSize.height / 2 - 26));
        m_randomButton->m_delegate = this;
        back->addChild(m_randomButton, 2);
    }
    return true;
}

void KvActivationPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
}

// Draws an id from the lower bound up to, but not including, the upper one, whichever order they
// come in: RandName(1, 392) asks for ids 1 to 391. Equal bounds return early, as the remainder
// would otherwise divide by zero. An id without a row gives an empty part.
std::string KvActivationPanel::RandName(int low, int high) {
    if (low == high) return "";
    int id = low < high ? low + static_cast<int>(lrand48() % (high - low))
                        : high + static_cast<int>(lrand48() % (low - high));
    KvDBReader* reader =
        KvDatabase::shareDataBase()->executeReader("select content from name_wareroom where id=?", {id});
    std::string content;
    while (reader && reader->next())
        content = reader->getString("content");
    return content;
}

std::string KvActivationPanel::originText() {
    std::string origin = KvRCHelper::getBundleId() + "_" + KvRCHelper::getVersionCString();
    const std::string prefix = "com.lumvarex.";
    // The search starts again from the front after each removal, so every occurrence goes, even
    // one formed by joining the text around a removed one. "com.lumvarex.abc_1.0" becomes
    // "abc_1.0".
    for (std::size_t at = origin.find(prefix); at != std::string::npos; at = origin.find(prefix))
        origin.erase(at, prefix.size());
    return origin;
}

std::string KvActivationPanel::typedName() const {
    const char* text = m_nameField ? m_nameField->getString() : nullptr;
    return trimmed(text ? text : "");
}

void KvActivationPanel::closeKeyboard() {
    if (m_nameField) m_nameField->detachIme();
}

// Create sends the typed name, random fills in the field, and any other button, including none,
// closes the panel. The first two return early so that they never reach the closing steps.
void KvActivationPanel::onButtonClick(KvButton* button) {
    if (button && button == m_createButton) {
        std::string name = typedName();
        if (name.empty()) {
            KvFloatMessage::showFloatMessageEx(m_createButton, loginText("login_6"), 10,
                                               eng::Color3B(255, 255, 255), KvFloatMessageAbove);
            return;
        }
        closeKeyboard();
        // Both values are encoded, since a typed "&" or "=" would otherwise split the query into
        // further parameters.
        std::string query =
            "&name=" + KvUrlEncoder::encode(name) + "&from=" + KvUrlEncoder::encode(originText());
        eng::logInfo("KvActivationPanel", "login: send command %d", kCreateCmd);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::UserDoActivation, query.c_str(), nullptr,
                                           loginText("login_7"));
        return;
    }
    if (button && button == m_randomButton) {
        // The name joins two parts drawn from separate id ranges, 1 to 391 and 393 to 3784. It is
        // only put into the field; the player still has to press create.
        std::string name = RandName(1, 392) + RandName(393, 3785);
        if (KvTextInput* input = m_nameField->getInput()) input->setText(name.c_str());
        return;
    }
    closeKeyboard();
    KvActivationPanelDelegate* delegate = m_activationDelegate;
    // Cleared before the call, so closing again from inside the callback cannot notify the
    // delegate twice.
    m_activationDelegate = nullptr;
    // The callback or the base class may remove the panel from its parent and drop the last
    // reference. The extra retain, paired with autorelease, keeps it alive until the pool is
    // drained, after this method has finished.
    retain();
    autorelease();
    if (delegate) delegate->onActiveSuc(false);
    KvPanelV2::onButtonClick(button);
    // Covers the case where the base class left the panel attached.
    if (getParent()) removeFromParent();
}

void KvActivationPanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    (void)field;
    (void)keyboardHeight;
}

void KvActivationPanel::onLimitCount(KvTextField* field) {
    (void)field;
    KvMessageTip::showWithMessage(KvMessageTipFailure, "", loginText("login_8"));
}

void KvActivationPanel::onBlur(KvTextField* field) {
    (void)field;
}

void KvActivationPanel::onKeyReturn(KvTextField* field) {
    (void)field;
    if (m_createButton) m_createButton->m_heldState = KvButtonStatePressed;
    if (m_nameField) m_nameField->setFocus(false);
}

void KvActivationPanel::onHttpPostBack(PostInfo* info) {
    // Replies to other commands are ignored, as is a null info.
    if (!info || info->cmdId != kCreateCmd) return;
    // A failed request leaves the buttons and the typed name in place, so the player can try
    // again.
    if (info->status != PostInfo::Success) {
        closeKeyboard();
        return;
    }
    eng::Dictionary* member =
        replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), "user|doactivation");
    if (!member) {
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
        return;
    }
    // Starts at 0, so a reply that does not supply an is_ok of 1 is not taken for success.
    int ok = 0;
    replyInt(member, "is_ok", ok);
    if (ok != 1) return;
    eng::logInfo("KvActivationPanel", "login: role created");
    KvFloatMessage::showFloatMessageEx(m_createButton, loginText("login_9"), 10, kColorPale,
                                       KvFloatMessageAbove);
    closeKeyboard();
    if (m_nameField) m_nameField->setVisible(true);
    // From here the role exists: create and close are hidden and disabled so that neither a second
    // request nor an early close can interrupt the countdown.
    m_createButton->setVisible(false);
    m_createButton->setIsEnable(false);
    if (m_closeButton) {
        m_closeButton->setVisible(false);
        m_closeButton->setIsEnable(false);
    }
    if (m_nameField) m_nameField->setIsTouchEnable(false);
    m_countdownLabel->setVisible(true);
    m_countdown = kCountdown;
    // One shot at a time: active() schedules its own next run while the count is above zero.
    scheduleOnce(&KvActivationPanel::active, 1.0f);
}

// Runs once a second after success. From 5 the label shows 4, 3, 2, 1 and 0 on the first five
// runs, and the sixth finds the count at zero and ends the wait, about six seconds after the
// reply.
void KvActivationPanel::active(float dt) {
    (void)dt;
    if (m_countdown > 0) {
        --m_countdown;
        char text[128];
        std::snprintf(text, sizeof text, "%s", loginText("login_10"));
        std::string shown = text;
        std::size_t at = shown.find("%d");
        // The number is put in by text replacement, so the loaded text is never used as a format
        // string. A text without "%d" is shown unchanged.
        if (at != std::string::npos) shown.replace(at, 2, std::to_string(m_countdown));
        m_countdownLabel->setString(shown);
        scheduleOnce(&KvActivationPanel::active, 1.0f);
        return;
    }
    if (m_activationDelegate) m_activationDelegate->onActiveSuc(true);
    onButtonClick(m_closeButton);
}

} // namespace Korvane
