// The events window: its two pages, the event detail and the claim and redeem replies.
#include "quest/ActivityPanel.h"

#include "frame/KvDataHelper.h"
#include "frame/KvJavaBridge.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ActivityInfo.h"
#include "model/ActivityListModel.h"
#include "model/ClampedInt.h"
#include "model/GlobalConfig.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "quest/ActivityItem.h"
#include "quest/ActivityListNode.h"
#include "quest/ActivityRwListNode.h"
#include "quest/RewardParts.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

using namespace RewardParts;

namespace {

// Builds a window with an events page and a gift-code page, of which one is visible at a time.
// Choosing a row in the list calls back into onActivityListSel, which throws away the old detail
// and builds a new one with texts, time span, rewards and claim button. The claim and redeem
// buttons post commands whose replies come back through onHttpPostBack and are told apart by
// command id. The selected event is read from the list each time, so list and detail share the
// model's records.
constexpr float kHeight = 288;
constexpr float kClipWidth = 308;
constexpr float kClipHeight = 234;
constexpr int kCodeLimit = 20;
constexpr float kKeyboardLift = 90;

// Shown by their own windows, not in the list.
bool listed(int type) {
    // A type found in this table is left out of the list: 20 is dropped, while 21 is kept.
    static const int kElsewhere[] = {18, 19, 20, 30, 31, 32, 33, 34, 39};
    return std::find(std::begin(kElsewhere), std::end(kElsewhere), type) == std::end(kElsewhere);
}

std::string trimmed(const std::string& text) {
    // Only the ends are cut, so "  ab 12 " becomes "ab 12". Text of blanks alone has no first
    // character to keep and gives an empty string.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

float windowWidth() {
    // The window leaves 12 of the screen width free: a screen 480 wide gives 468.
    return eng::Director::instance()->getWinSize().width - 12;
}

} // namespace

ActivityPanel::ActivityPanel() {
    KvRCManager::cacheResource(this, "activity.pvr.ccz", "activity.plist", nullptr);
}

ActivityPanel::~ActivityPanel() {
    // The panel passes itself as receiver to postToUrl and as owner to cacheResource, so both are
    // ended with the same pointer before it goes.
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(kActivityTable);
}

std::string ActivityPanel::redeemQuery(const std::string& code, const std::string& userId) {
    // Encoding keeps a special character from splitting the query: the code " A&B " is sent as
    // A%26B, not as a second parameter.
    return "&code=" + KvUrlEncoder::encode(trimmed(code)) + "&session_id=" + KvUrlEncoder::encode(userId);
}

std::vector<ActivityInfo*> ActivityPanel::listedEvents() {
    std::vector<ActivityInfo*> events;
    // The pointers returned are borrowed from the model; the list retains them when they reach its
    // setRes. Objects that are not event records are skipped.
    for (eng::Ref* object : *ActivityListModel::instance()->events()) {
        auto* event = dynamic_cast<ActivityInfo*>(object);
        if (event && listed(event->type)) events.push_back(event);
    }
    return events;
}

bool ActivityPanel::init() {
    const float width = windowWidth();
    // The base init comes first, because the pages and tabs are added to m_content.
    if (!KvPanelV2::init("", eng::Size(width, kHeight))) return false;
    eng::Node* body = box("com_box.png", eng::Size(width - 18, 243), eng::Point(0.5f, 0));
    body->setPosition(width / 2, 10);
    m_content->addChild(body);
    eng::Node* line = box("com_op_line.png", eng::Size(width - 20, 2), eng::Point(0.5f, 0.5f));
    line->setPosition(width / 2, 254);
    m_content->addChild(line, 2);
    buildEventsPage(width);
    buildCodePage(width);
    buildTabs();
    return true;
}

void ActivityPanel::buildEventsPage(float width) {
    m_eventsPage = eng::Node::create();
    m_content->addChild(m_eventsPage, 1);
    m_list = ActivityListNode::create();
    m_list->m_listener = this;
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->ignoreAnchorPointForPosition(false);
    // With the top-left anchor in force, a list 234 high at y 246 covers 12 to 246, level with the
    // detail clip beside it.
    m_list->setPosition(16, 246);
    m_eventsPage->addChild(m_list);
    m_detailClip = KvClipLayer::create();
    m_detailClip->setContentSize(eng::Size(kClipWidth, kClipHeight));
    m_detailClip->setPosition(164, 12);
    m_eventsPage->addChild(m_detailClip);
    m_detailArrow = frameSprite("ui_arrow_one.png");
    m_detailArrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_detailArrow->setPosition(164 + kClipWidth / 2, 12);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_detailArrow, 3);
    m_detailArrow->setVisible(false);
    m_eventsPage->addChild(m_detailArrow, 2);

    const std::vector<ActivityInfo*> events = listedEvents();
    // Without events no row is ever chosen, so the detail pointers, the claim button among them,
    // stay null and their users must check for that.
    if (events.empty()) {
        m_emptyLabel = label(activityText("activity_20"), 12, eng::Color3B::WHITE, eng::Point(0.5f, 0.5f));
        m_emptyLabel->setPosition(width / 2, kHeight / 2);
        m_eventsPage->addChild(m_emptyLabel, 3);
        return;
    }
    m_list->setRes(events);
    m_list->show();
    // This calls onActivityListSel at once, so the listener, the detail clip and the rows must all
    // exist by now.
    m_list->setSelectedIndex(0);
}

void ActivityPanel::buildCodePage(float width) {
    m_codePage = eng::Node::create();
    m_codePage->setVisible(false);
    m_content->addChild(m_codePage, 1);
    KvRCManager::cacheResource(this, "activity_background.png", nullptr, nullptr);
    // The picture may be missing; the page then works without a background.
    if (KvSprite* background = pictureSprite("activity_background.png")) {
        background->setAnchorPoint(eng::Point(0.5f, 0));
        background->setPosition(width / 2, 10);
        m_codePage->addChild(background);
    }
    m_hintLabel = eng::LabelTTF::create(activityText("activity_23"), "Arial", 12, eng::Size(107, 15),
                                        eng::TextHAlignment::Left);
    m_hintLabel->setColor(eng::Color3B::WHITE);
    m_hintLabel->setPosition(width / 2 + 22, 86);
    m_codePage->addChild(m_hintLabel, 1);
    m_codeField = KvTextField::create(12);
    if (m_codeField) {
        m_codeField->setContentSize(eng::Size(107, 15));
        m_codeField->setColor(eng::Color3B::WHITE);
        m_codeField->ignoreAnchorPointForPosition(false);
        m_codeField->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_codeField->setPosition(width / 2 + 20, 84);
        if (KvTextInput* input = m_codeField->getInput()) {
            input->m_maxChars = kCodeLimit;
            input->m_returnKeyType = 4;
            input->setText("");
        }
        m_codeField->m_delegate = this;
        m_codePage->addChild(m_codeField, 2);
    }
    m_redeemButton = KvButton::getCommonButtonV2(activityText("activity_24"), 65541, "com_click.wav");
    m_redeemButton->setPosition(width / 2, 34);
    // The button stays disabled until onTextChanged sees a code that is not blank.
    m_redeemButton->setIsEnable(false);
    m_redeemButton->m_delegate = this;
    m_codePage->addChild(m_redeemButton, 2);
}

void ActivityPanel::buildTabs() {
    std::vector<const char*> titles{activityText("activity_21")};
    // The code page is built in either case, but without this second tab nothing switches to it.
    if (replyToInt(GlobalConfig::getValueByName("gift_code").c_str()) != 0)
        titles.push_back(activityText("activity_22"));
    for (std::size_t i = 0; i < titles.size(); ++i) {
        KvButton* tab = KvButton::buttonWithTitleImages(titles[i], "com_tab_normal.png", "com_tab_choose.png",
                                                        "com_tab_disable.png", "com_click.wav");
        tab->ignoreAnchorPointForPosition(false);
        tab->setAnchorPoint(eng::Point(0, 0));
        // Tabs stand 65.3 apart, so the two are at x 12 and 77.3.
        tab->setPosition(12 + 65.3f * static_cast<float>(i), 254);
        tab->m_delegate = this;
        m_content->addChild(tab, 3);
        m_tabs.push_back(tab);
    }
    // The first tab is set by hand to match m_selectedTab 0, since selectTab returns early for the
    // tab already selected.
    m_tabs[0]->m_heldState = KvButtonStatePressed;
    m_tabs[0]->showDisplayFrameByState(KvButtonStatePressed);
}

void ActivityPanel::selectTab(int tab) {
    if (tab == m_selectedTab) return;
    KvButton* old = m_tabs[static_cast<std::size_t>(m_selectedTab)];
    old->m_heldState = KvButtonStateNone;
    old->showDisplayFrameByState(KvButtonStateNormal);
    KvButton* chosen = m_tabs[static_cast<std::size_t>(tab)];
    chosen->m_heldState = KvButtonStatePressed;
    chosen->showDisplayFrameByState(KvButtonStatePressed);
    m_selectedTab = tab;
    // Forgetting the last height lets onBoardChanged act on the same keyboard height again instead
    // of returning early.
    if (tab == 1) m_keyboardHeight = 0;
    m_eventsPage->setVisible(tab == 0);
    m_codePage->setVisible(tab == 1);
}

ActivityInfo* ActivityPanel::selectedEvent() const {
    // Null when the list has no chosen row, so callers must check the result.
    ActivityItem* item = m_list ? m_list->getSelectedItem() : nullptr;
    return item ? item->getEvent() : nullptr;
}

void ActivityPanel::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i] == button) return selectTab(static_cast<int>(i));
    }
    // The claim button is null while no detail is shown, so the check on button keeps a null
    // argument from matching it. The redeem button is tested the same way.
    if (button && button == m_claimButton) {
        KvHttpPost1::instance()->postToUrl(this, KvCommand::ActivityDoGetLoginSend, "", nullptr, nullptr);
        return;
    }
    if (button && button == m_redeemButton) {
        const std::string userId = getUserId();
        // A code is posted only together with a user id; without one the click ends here with a
        // log entry.
        if (userId.empty() || !m_codeField) {
            eng::logWarning("ActivityPanel", "no platform user id: the code is not sent");
            return;
        }
        const std::string query =
            redeemQuery(m_codeField->getString() ? m_codeField->getString() : "", userId);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::VerifyVerifyActivationCode, query.c_str(),
                                           nullptr, nullptr);
        return;
    }
    KvPanelV2::onButtonClick(button);
}

void ActivityPanel::onActivityListSel(ActivityItem* item) {
    // The detail widgets live inside this scroll view, so their pointers are cleared along with
    // it. An early return below then leaves an empty detail and no stale pointers.
    if (m_detailScroll) {
        m_detailScroll->removeFromParent();
        m_detailScroll = nullptr;
    }
    m_description = m_startLabel = m_endLabel = nullptr;
    m_rewardPicture = nullptr;
    m_claimButton = nullptr;
    m_rewardRow = nullptr;
    ActivityInfo* event = item ? item->getEvent() : nullptr;
    if (!event || event->type == 0) return;

    eng::Node* content = eng::Node::create();
    content->setPosition(0, 270);
    KvSprite* title = frameSprite("activity_escription.png");
    // Heights are written as a position in an area 270 high minus 270, as the content node hangs
    // from its top: 252 - 270 puts the title 18 below it.
    title->setPosition(44, 252 - 270);
    content->addChild(title);
    m_description =
        eng::LabelTTF::create(event->content, "Arial", 10, eng::Size(286, 0), eng::TextHAlignment::Left);
    m_description->setColor(kGold);
    m_description->setAnchorPoint(eng::Point(0, 1));
    m_description->setPosition(12, 234 - 270);
    content->addChild(m_description);

    eng::Node* lower = eng::Node::create();
    // The description grows downwards with its text, and the lower block starts 20 under it. A
    // text 60 high gives -36 - 60 - 20 = -116.
    lower->setPosition(0, m_description->getPositionY() - m_description->getContentSize().height - 20);
    content->addChild(lower);
    KvSprite* timePicture = frameSprite("activity_time.png");
    timePicture->setPosition(44, -9);
    lower->addChild(timePicture);
    eng::LabelTTF* startCaption = label(activityText("activity_1"), 10, kGold, eng::Point(0, 0.5f));
    startCaption->setPosition(12, -32);
    lower->addChild(startCaption);
    eng::LabelTTF* endCaption = label(activityText("activity_2"), 10, kGold, eng::Point(0, 0.5f));
    endCaption->setPosition(12, -50);
    lower->addChild(endCaption);
    m_startLabel = label(KvDataHelper::secToTimeString(event->startTime), 10, kGold, eng::Point(0, 0.5f));
    m_startLabel->setPosition(12 + startCaption->getContentSize().width + 2, -32);
    lower->addChild(m_startLabel);
    m_endLabel = label(KvDataHelper::secToTimeString(event->endTime), 10, kGold, eng::Point(0, 0.5f));
    m_endLabel->setPosition(12 + endCaption->getContentSize().width + 2, -50);
    lower->addChild(m_endLabel);
    m_rewardPicture = frameSprite("activity_reward.png");
    m_rewardPicture->setPosition(44, -80);
    m_rewardPicture->setVisible(!event->items.empty());
    lower->addChild(m_rewardPicture);
    m_claimButton = KvButton::getCommonButtonV2(common("button_name_0"), 65538, "com_click.wav");
    m_claimButton->setPosition(kClipWidth / 2, -176);
    m_claimButton->m_delegate = this;
    // The button is created for every event shown but is visible only for the login gift, and it
    // is disabled once that gift is claimed.
    m_claimButton->setVisible(event->type == ActivityInfo::kLoginSend);
    m_claimButton->setIsEnable(!event->loginSend);
    lower->addChild(m_claimButton);
    m_rewardRow = ActivityRwListNode::create();
    m_rewardRow->ignoreAnchorPointForPosition(false);
    m_rewardRow->setAnchorPoint(eng::Point(0, 1));
    // 32 under the reward picture, ending above the claim button.
    m_rewardRow->setPosition(14, -80 - 32);
    m_rewardRow->setRes(event->items);
    m_rewardRow->show();
    lower->addChild(m_rewardRow);

    auto* scroll = new KvScrollLayer();
    scroll->autorelease();
    scroll->initWithFrameSize(m_detailClip->getContentSize());
    scroll->getInnerLayer()->setIsTouchEnable(false);
    scroll->m_delegate = this;
    m_detailClip->addChild(scroll);
    // The 250 covers all but the description. With a text 60 high the area is 310, and the claim
    // button's centre, at -116 - 176 = -292, lies 18 above its bottom.
    const float height = m_description->getContentSize().height + 250;
    scroll->setContentSize(eng::Size(kClipWidth, height));
    // The content hangs from the top of the scrolled area.
    content->setPosition(0, height);
    scroll->addChild(content);
    m_detailScroll = scroll;
    // Scrolling to the top needs the final content size, so it comes last.
    scroll->scrollToTop();
}

void ActivityPanel::onScrollY(float offset) {
    if (m_detailArrow) m_detailArrow->setVisible(offset != 0);
}

void ActivityPanel::onHttpPostBack(PostInfo* info) {
    // A failed request changes nothing: the buttons keep their state and the player can press
    // again.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::ActivityDoGetLoginSend))
        onLoginSendBack(reply);
    else if (info->cmdId == commandId(KvCommand::VerifyVerifyActivationCode))
        onRedeemBack(reply);
}

void ActivityPanel::onLoginSendBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "activity|dogetloginsend");
    if (!member) {
        eng::logWarning("ActivityPanel", "reply of command 194 without its member");
        return showBadDataDialog();
    }
    // The flag is set on the model's own record, so the button is still disabled when the event is
    // chosen again later.
    if (ActivityInfo* event = ActivityListModel::instance()->getActivityInfo(ActivityInfo::kLoginSend))
        event->loginSend = true;
    ActivityInfo* selected = selectedEvent();
    // Another row may have been chosen while the request ran, so the button follows the event
    // selected now; with none it is disabled.
    if (m_claimButton) m_claimButton->setIsEnable(selected && !selected->loginSend);
    std::string text = gainLines(itemTriples(replyMember(member, "reward")));
    int prestige = 0;
    if (replyInt(member, "get_prestige", prestige) && prestige > 0) {
        // The sum is made in 64 bits, because two large int values could overflow before
        // clampToInt brings the result back into range.
        UserData::instance()->setPrestige(
            clampToInt(static_cast<long long>(UserData::instance()->getPrestige()) + prestige));
        if (!text.empty()) text += "\n";
        // Prestige gets a line of its own after the item gains, or is the whole message if there
        // are none.
        text += std::to_string(prestige) + getItemName(ItemInfo{13, 0, prestige, 0});
    }
    if (text.empty()) return;
    // With the button at 154 the message appears at x 324, and without a button at 170.
    const float x = (m_claimButton ? m_claimButton->getPositionX() : 0) + 170;
    KvFloatMessage::showFloatMessageEx(eng::Point(x, eng::Director::instance()->getWinSize().height / 2),
                                       text.c_str(), 10, kYellow);
}

void ActivityPanel::onRedeemBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "verify|verifyactivationcode");
    if (!member) {
        eng::logWarning("ActivityPanel", "reply of command 319 without its member");
        return showBadDataDialog();
    }
    ItemInfo item;
    // Exactly one reward triple is expected here. Anything else is logged and ends without a
    // message, while a missing reply member also opens the bad-data dialog.
    if (!itemTriple(replyMember(member, "reward"), item)) {
        eng::logWarning("ActivityPanel", "reply of command 319 without a [type, id, count] reward");
        return;
    }
    const eng::Size win = eng::Director::instance()->getWinSize();
    const std::string text = gainLines({item});
    KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), text.c_str(), 10, kYellow);
}

void ActivityPanel::onExit() {
    // The field may still hold the keyboard when the window leaves the scene, so it is detached
    // before the base class exits.
    if (m_codeField) m_codeField->detachIme();
    KvPanelV2::onExit();
}

void ActivityPanel::onFocus(KvTextField* field) {
    (void)field;
    // The hint lies almost on top of the input field, so it would cover the typed code.
    if (m_hintLabel) m_hintLabel->setVisible(false);
}

void ActivityPanel::onBlur(KvTextField* field) {
    if (field) field->detachIme();
}

void ActivityPanel::onBoardChanged(KvTextField* field, float keyboardHeight) {
    (void)field;
    if (keyboardHeight == m_keyboardHeight) return;
    m_keyboardHeight = keyboardHeight;
    const float middle = getContentSize().height / 2;
    // The lift is a fixed 90 whatever the keyboard's height: in a panel 320 high the frame moves
    // from 160 to 250, and a height of 0 brings it back.
    m_frame->setPositionY(keyboardHeight > 0 ? middle + kKeyboardLift : middle);
}

void ActivityPanel::onTextChanged(KvTextField* field) {
    const char* text = field ? field->getString() : nullptr;
    // The same trimming as in redeemQuery is used, so a code that would be sent empty cannot be
    // redeemed. A null text counts as empty.
    if (m_redeemButton) m_redeemButton->setIsEnable(!trimmed(text ? text : "").empty());
}

void ActivityPanel::onKeyReturn(KvTextField* field) {
    // The return key only gives up the focus; the code is sent by the redeem button.
    if (field) field->setFocus(false);
}

} // namespace Korvane
