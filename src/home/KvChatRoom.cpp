/*
 * Shows one tab of the chat history at a time, sends typed text to that tab's channel and offers
 * actions on a line's sender. New lines, passed on by the strip, and a refresh timer both lead to
 * onHaveNewChat, which brings the rows in step with the model and lays them out again. Picking a
 * sender fills m_selected, and the sender menu, the player card and the replies in onRelation all
 * work from it. The room makes itself the FriendInfoList listener before asking about a player or
 * changing a relation, since the replies go to that listener.
 */
#include "home/KvChatRoom.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvChatMenu.h"
#include "home/KvChatRoomBtn.h"
#include "home/KvChatRoomDelegate.h"
#include "home/KvChatRoomItem.h"
#include "home/KvFirstScene.h"
#include "home/KvPlayerCard.h"
#include "model/FriendInfoList.h"
#include "model/KvChatList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"
#include "ui/KvTip.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

// Serves both as the timer's interval and as the age the last refresh must reach before a tick
// does anything.
constexpr float kRefreshSeconds = 30;
// The return mode of a fight or a visit chosen here.
constexpr int kFromChatRoom = 5;
// Added to a country or union id to form the channel number, which keeps the two kinds apart:
// country 3 becomes 200000003 and union 12 becomes 100000012.
constexpr int kCountryBase = 200000000;
constexpr int kUnionBase = 100000000;

void failure(const char* text) {
    KvMessageTip::showWithMessage(KvMessageTipFailure, "", text ? text : "");
}

void success(const char* text) {
    KvMessageTip::showWithMessage(KvMessageTipSuccess, "", text ? text : "");
}

// Strips spaces at both ends, but not tabs or line breaks. Null and all-space text give an empty
// string; "  hi " has its first letter at 2 and its last at 3, so two characters are kept.
std::string trimmed(const char* text) {
    std::string s = text ? text : "";
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Lines are compared by their contents, which is how onHaveNewChat notices that the newest line
// has changed although the count has not.
bool sameLine(const KvChat& a, const KvChat& b) {
    return a.time == b.time && a.sayerId == b.sayerId && a.type == b.type && a.text == b.text &&
           a.sayerName == b.sayerName;
}

// A missing picture gives an empty node of the same size, so callers can place and attach the
// result without a null check.
eng::Node* stretched(const char* frameName, const eng::Size& size) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(frameName);
    KvStretchableImage* image = frame ? KvStretchableImage::stretchableImage(frame, false) : nullptr;
    if (!image) {
        eng::logWarning("KvChatRoom", "no picture \"%s\"", frameName);
        eng::Node* empty = eng::Node::create();
        empty->setContentSize(size);
        return empty;
    }
    image->setContentSize(size);
    return image;
}

const char* tabTitle(int tab) {
    switch (tab) {
    case 0:
        return loginText("chat_20");
    case 1:
        return loginText("chat_4");
    case 2:
        return loginText("chat_21");
    case 3:
        return commonText("union");
    default:
        return KvTextManage::instance()->get("mail_CN.json", "mail_2");
    }
}

} // namespace

// Builds the one strip on the first call and retains it for the rest of the run, so it outlives
// the scenes it is attached to. If that creation fails, later calls return null as well.
KvChatMenu* KvChatRoom::getMenu() {
    static KvChatMenu* s_menu = [] {
        KvChatMenu* menu = KvChatMenu::create();
        if (menu) menu->retain();
        return menu;
    }();
    return s_menu;
}

KvChatRoom* KvChatRoom::create() {
    auto* room = new KvChatRoom();
    return eng::finishCreate(room, room->init());
}

// The rows cached per tab each carry a reference taken in onHaveNewChat, which is given back here.
// The card's reference from onRelation is dropped too.
KvChatRoom::~KvChatRoom() {
    if (FriendInfoList::instance()->listener == this) FriendInfoList::instance()->listener = nullptr;
    eng::clearRef(m_card);
    for (std::vector<KvChatRoomItem*>& rows : m_tabRows)
        for (KvChatRoomItem* row : rows)
            row->release();
}

// Builds the chat area, the input line, the scroll list and the tabs. The rows come later, when
// show first calls onHaveNewChat.
bool KvChatRoom::init() {
    const eng::Size window = eng::Director::instance()->getWinSize();
    const float w = window.width;
    const float h = window.height;
    if (!KvPanelV2::init("", eng::Size(w - 12, 288))) return false;
    eng::Node* content = getContent();

    m_chatArea = eng::Node::create();
    m_chatArea->setContentSize(eng::Size(w, 248));
    m_chatArea->setPosition(eng::Point(0, h - 315));
    content->addChild(m_chatArea);
    m_listBackground = stretched("com_box.png", eng::Size(w - 12 - 18, 248));
    m_listBackground->ignoreAnchorPointForPosition(false);
    m_listBackground->setAnchorPoint(eng::Point(0, 0));
    m_listBackground->setPosition(eng::Point(9, 0));
    m_chatArea->addChild(m_listBackground);
    // Cuts the rows off at the edges of a 208-high window; the scroll layer takes its frame size
    // from it, and onHaveNewChat uses the same height to place short lists.
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(w, 208));
    m_clip->setAnchorPoint(eng::Point(0, 0));
    m_clip->setPosition(eng::Point(0, 38));
    m_chatArea->addChild(m_clip);

    m_inputArea = eng::Node::create();
    m_inputArea->setContentSize(eng::Size(w, h - 270));
    content->addChild(m_inputArea);
    m_sendButton = KvButton::getCommonButtonV2(commonText("send"), 65538, "com_click.wav");
    if (!m_sendButton) return false;
    m_sendButton->ignoreAnchorPointForPosition(false);
    m_sendButton->setAnchorPoint(eng::Point(0, 0));
    m_sendButton->setPosition(eng::Point(w - 85, 13));
    m_sendButton->m_delegate = this;
    m_inputArea->addChild(m_sendButton, 2);
    m_inputBackground = stretched("conmon_Input_box.png", eng::Size(w - 115, 28));
    m_inputBackground->setPosition(eng::Point(20, 12));
    m_inputArea->addChild(m_inputBackground, 1);
    m_textField = KvTextField::create(15);
    if (!m_textField) return false;
    m_textField->setContentSize(eng::Size(w - 105, 38));
    m_textField->setColor(eng::Color3B(255, 255, 0));
    m_textField->setPosition(eng::Point(18, 15));
    if (KvTextInput* input = m_textField->getInput()) {
        input->m_maxChars = 50;
        // The keyboard's "send" return key.
        input->m_returnKeyType = 4;
    }
    m_textField->m_delegate = this;
    m_inputArea->addChild(m_textField, 1);

    auto* scroll = new KvScrollLayer();
    m_scroll = eng::finishCreate(scroll, scroll->initWithFrameSize(m_clip->getContentSize()));
    if (!m_scroll) return false;
    if (KvXScrollLayer* inner = m_scroll->getInnerLayer()) inner->m_paging = false;
    m_scroll->setPosition(eng::Point(0, 0));
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);
    m_listNode = eng::Node::create();
    m_scroll->addChild(m_listNode);

    for (int tab = 0; tab < kTabCount; ++tab) {
        KvButton* button =
            KvButton::buttonWithTitleImages(tabTitle(tab), "com_tab_normal.png", "com_tab_choose.png",
                                            "com_tab_disable.png", "com_click.wav");
        if (!button) return false;
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(eng::Point(0, 0));
        // Tabs stand 65.3 apart starting at 12, so tab 2 is at x = 142.6.
        button->setPosition(eng::Point(12 + 65.3f * tab, 254));
        button->m_delegate = this;
        content->addChild(button);
        m_tabButtons.push_back(button);
    }
    // Gives the first tab the same held look that selectTab gives a chosen one.
    m_tabButtons[0]->m_heldState = KvButtonStatePressed;
    m_tabButtons[0]->showDisplayFrameByState(KvButtonStatePressed);
    return true;
}

KvButton* KvChatRoom::getTabButton(int tab) const {
    return tab >= 0 && tab < static_cast<int>(m_tabButtons.size())
               ? m_tabButtons[static_cast<std::size_t>(tab)]
               : nullptr;
}

// Starts the timer and fills the list at once instead of waiting for the first tick.
void KvChatRoom::show() {
    schedule(&KvChatRoom::updateTime, kRefreshSeconds);
    onHaveNewChat();
}

void KvChatRoom::updateTime(float dt) {
    (void)dt;
    // A refresh caused by a new line also counts. If one came at second 20, the tick at 30 finds
    // it 10 seconds old and does nothing; the tick at 60 refreshes.
    if (eng::Clock::monotonic() - m_lastRefresh >= kRefreshSeconds) onHaveNewChat();
}

void KvChatRoom::onExit() {
    // The strip forgets the room before it goes, however it goes (its close or the scene's exit).
    if (m_strip) {
        KvChatRoomDelegate* strip = m_strip;
        // Cleared before the call, so the strip is told once even if its handler leads back here.
        m_strip = nullptr;
        strip->onChatRoomExit();
    }
    KvPanelV2::onExit();
}

void KvChatRoom::closeRoom() {
    unschedule(&KvChatRoom::updateTime);
    onClose();
}

// Tries the send button, the player card, the sender menu and the tabs in that order. Whatever
// matches none of them closes the room, so a newly added button has to be handled before the last
// line.
void KvChatRoom::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_sendButton) {
        hideSenderMenu();
        send();
        return;
    }
    // The card answers through the KvPlayerCard slot which of its buttons was pressed. None falls
    // through, so the room's own buttons keep working after a card has been made.
    if (m_card) {
        KvPlayerCard* cards = KvPlayerCard::slot().get();
        switch (cards ? cards->buttonOf(m_card, button) : KvPlayerCard::Button::None) {
        case KvPlayerCard::Button::Visit:
            onFriendTabVisit(cards->player(m_card));
            return;
        case KvPlayerCard::Button::Fight:
            if (FriendInfo* player = cards->player(m_card)) onFriendTabFight(player->uid);
            return;
        case KvPlayerCard::Button::AddFriend:
            hideCard();
            // Taken before the request, so that the answer arrives in this room's onRelation.
            FriendInfoList::instance()->listener = this;
            FriendInfoList::instance()->addFriend(m_selected.uid, m_selected.name.c_str());
            return;
        case KvPlayerCard::Button::Black:
            hideCard();
            FriendInfoList::instance()->listener = this;
            FriendInfoList::instance()->addBlack(m_selected.uid, m_selected.name.c_str());
            return;
        case KvPlayerCard::Button::None:
            break;
        }
    }
    if (m_senderMenu && (button == m_senderMenu->lookButton || button == m_senderMenu->friendButton ||
                         button == m_senderMenu->blackButton)) {
        // Just hides the menu, so its button pointers are still valid for the comparisons below.
        hideSenderMenu();
        if (button == m_senderMenu->lookButton) {
            lookFriendInfo();
            return;
        }
        FriendInfoList::instance()->listener = this;
        if (button == m_senderMenu->friendButton)
            FriendInfoList::instance()->addFriend(m_selected.uid, m_selected.name.c_str());
        else
            FriendInfoList::instance()->addBlack(m_selected.uid, m_selected.name.c_str());
        return;
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (button != m_tabButtons[static_cast<std::size_t>(tab)]) continue;
        selectTab(tab);
        return;
    }
    closeRoom();
}

// Sends the field's text to the current tab's channel after three checks, each with its own
// message: the system tab takes no text, the text must be long enough, and shield must accept it.
void KvChatRoom::send() {
    if (m_currentTab == kSystemTab) {
        failure(loginText("chat_22"));
        return;
    }
    UserData* user = UserData::instance();
    // Stays 0 on the tabs other than country and union.
    int channel = 0;
    if (m_currentTab == 2) channel = user->getCountry() + kCountryBase;
    if (m_currentTab == 3) channel = user->getUnionId() + kUnionBase;
    std::string text = trimmed(m_textField->getString());
    // The size is in bytes after trimming, so a lone "a" is refused while a single character
    // stored in several bytes passes.
    if (text.size() <= 1) {
        failure(loginText("chat_5"));
        return;
    }
    KvTextInput* input = m_textField->getInput();
    if (!KvChatList::instance()->shield(text)) {
        failure(loginText("chat_6"));
        // The refused text goes back into the field, so the player can change it and try again.
        if (input) input->setText(text.c_str());
        return;
    }
    KvNetMonitor::sharedNetMonitor()->onChat(text.c_str(), channel);
    if (input) input->setText("");
}

// The country and union checks come before anything is switched, so a player without a country or
// union gets the message and stays on the old tab with its button still held.
void KvChatRoom::selectTab(int tab) {
    if (tab == m_currentTab) return;
    hideSenderMenu();
    UserData* user = UserData::instance();
    if (tab == 2 && user->getCountry() < 1) {
        KvDialog::showMessageBox(KvTextManage::instance()->get("pack_CN.json", "pack_75"), "", nullptr);
        return;
    }
    if (tab == 3 && user->getUnionId() < 1) {
        KvDialog::showMessageBox(KvTextManage::instance()->get("rank_CN.json", "rank_1"), "", nullptr);
        return;
    }
    KvButton* old = m_tabButtons[static_cast<std::size_t>(m_currentTab)];
    old->m_heldState = KvButtonStateNone;
    old->showDisplayFrameByState(KvButtonStateNormal);
    KvButton* chosen = m_tabButtons[static_cast<std::size_t>(tab)];
    chosen->m_heldState = KvButtonStatePressed;
    chosen->showDisplayFrameByState(KvButtonStatePressed);
    m_currentTab = tab;
    // The model has to know the new tab before onHaveNewChat below rebuilds the list.
    KvChatList::instance()->setTabIndex(tab);
    m_listNode->setPositionY(0);
    // Detaching does not destroy rows that m_tabRows still references; those go when their tab is
    // next refreshed, when the chat is cleared or with the room. m_rows must be empty so that the
    // new tab's lines are all built afresh.
    for (KvChatRoomItem* row : m_rows)
        row->removeFromParent();
    m_rows.clear();
    onHaveNewChat();
}

// Brings the rows in step with the model, row i showing line i. More lines than rows appends the
// missing ones, an equal count updates rows in place, and fewer lines starts over. The relative
// times are refreshed along the way.
void KvChatRoom::onHaveNewChat() {
    std::vector<KvChat> lines = KvChatList::instance()->getChatList(m_currentTab);
    // Returns before m_lastRefresh is set and leaves the rows as they are; emptying the window is
    // the job of onClearChat.
    if (lines.empty()) return;
    if (m_rows.size() > lines.size()) {
        // The history was reloaded shorter than what was shown: start again.
        for (KvChatRoomItem* row : m_rows)
            row->removeFromParent();
        m_rows.clear();
    }
    if (m_rows.size() == lines.size()) {
        // An unchanged last line means nothing new has come, so this was a timer refresh and just
        // the times need updating.
        if (sameLine(m_rows.back()->getChat(), lines.back())) {
            for (KvChatRoomItem* row : m_rows)
                row->refreshTime();
        } else {
            // The model dropped its oldest line: every row takes the line of its index.
            for (std::size_t i = 0; i < m_rows.size(); ++i)
                m_rows[i]->setChat(lines[i]);
        }
    } else {
        for (KvChatRoomItem* row : m_rows)
            row->refreshTime();
        for (std::size_t i = m_rows.size(); i < lines.size(); ++i) {
            KvChatRoomItem* row = KvChatRoomItem::itemWithChat(lines[i]);
            if (!row) continue;
            row->m_delegate = this;
            m_listNode->addChild(row);
            m_rows.push_back(row);
        }
    }
    layoutRows();
    std::vector<KvChatRoomItem*>& cached = m_tabRows[m_currentTab];
    // The new rows are retained before the old ones are released, because most refreshes have the
    // same rows in both lists and those must not lose the cache's reference in between.
    for (KvChatRoomItem* row : m_rows)
        row->retain();
    for (KvChatRoomItem* row : cached)
        row->release();
    cached = m_rows;
    m_lastRefresh = eng::Clock::monotonic();
    const float scrollHeight = m_clip->getContentSize().height;
    // A list shorter than the window is lifted to its top edge: 100 high in a window of 208 gives
    // y = 108. A taller one stays at 0, with its newest line at the bottom.
    m_listNode->setPositionY(scrollHeight - m_listHeight > 0 ? scrollHeight - m_listHeight : 0);
    // Goes back to the newest line, but just when the scroll layer is running in a scene.
    if (m_scroll->isRunning()) m_scroll->scrollTo(eng::Point(0, 0), false, nullptr);
}

// Stacks the rows upwards from the newest at y = 2, with 5 between them. For a newest row 20 high
// and an older one 30 high, they stand at 2 and 27 and the list is 62 high.
void KvChatRoom::layoutRows() {
    float y = 2;
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) {
        (*it)->setPosition(eng::Point(14, y));
        y += (*it)->getContentSize().height + 5;
    }
    m_listHeight = y;
    const float width = m_clip->getContentSize().width;
    m_listNode->setContentSize(eng::Size(width, m_listHeight));
    // The scroll layer needs the new height as well, since its range follows from its content
    // size.
    m_scroll->setContentSize(eng::Size(width, m_listHeight));
}

// Does nothing while the chat login holds, so the rows are kept then. Otherwise both the shown
// rows and the cached rows of all tabs go.
void KvChatRoom::onClearChat() {
    if (KvNetMonitor::sharedNetMonitor()->NetGetUserIsLogin()) return;
    for (KvChatRoomItem* row : m_rows)
        row->removeFromParent();
    // Emptied before the references below are given back, so m_rows holds no pointer to a
    // destroyed row.
    m_rows.clear();
    for (std::vector<KvChatRoomItem*>& rows : m_tabRows) {
        for (KvChatRoomItem* row : rows) {
            row->removeFromParent();
            row->release();
        }
        rows.clear();
    }
}

void KvChatRoom::lookFriendInfo() {
    FriendInfoList::instance()->listener = this;
    FriendInfoList::instance()->getFriendInfo(m_selected.uid);
}

// Remembers the sender for the menu and for replies that arrive later, then opens the menu at the
// given point. The menu is made on first use and afterwards moved and shown again.
void KvChatRoom::onChatRoomItemLook(int sayerId, const std::string& sayerName, const eng::Point& point) {
    m_selected.uid = sayerId;
    m_selected.name = sayerName;
    if (!m_senderMenu) {
        m_senderMenu = KvChatRoomBtn::create(this);
        if (!m_senderMenu) return;
        getContent()->addChild(m_senderMenu, 5);
    }
    m_senderMenu->setPosition(point);
    m_senderMenu->setVisible(true);
}

void KvChatRoom::hideSenderMenu() {
    if (m_senderMenu) m_senderMenu->setVisible(false);
}

void KvChatRoom::hideCard() {
    if (m_card) m_card->hide();
}

// Receives the answers to this room's FriendInfoList requests. The sender's details open the
// player card; the other two report success or failure in a message.
void KvChatRoom::onRelation(relation kind, bool ok) {
    FriendInfoList* friends = FriendInfoList::instance();
    switch (kind) {
    case relation::GetFriendInfo: {
        KvPlayerCard* cards = KvPlayerCard::slot().get();
        if (!cards) return;
        const bool isFriend = friends->isFriend(m_selected.uid);
        const bool isBlack = friends->isBlack(m_selected.uid);
        if (!m_card) {
            // setRef holds a reference to the card, so it is kept and reused for the next sender,
            // when just its flags and data are set anew.
            eng::setRef(m_card, cards->create(isFriend, isBlack, this));
            if (!m_card) return;
        } else {
            cards->setParam(m_card, isFriend, isBlack);
        }
        cards->setDatas(m_card, &m_selected, friends->getCard());
        const eng::Size window = eng::Director::instance()->getWinSize();
        m_card->show(eng::Point(window.width / 2, window.height - 40));
        return;
    }
    case relation::AddFriend:
        if (ok) {
            // The list is requested again after a success, so that the model's copy takes in the
            // new entry. The blacklist below works the same way.
            friends->getFriendList();
            success(commonText("AddFriendSuccess"));
        } else {
            failure(commonText("AddFriendFailed"));
        }
        return;
    case relation::AddBlack:
        if (ok) {
            friends->getBlackList();
            success(loginText("chat_7"));
        } else {
            failure(loginText("chat_8"));
        }
        return;
    default:
        return;
    }
}

// If the hub scene is already running it is asked directly. Otherwise the action is left with the
// hub, 1 for a fight and 2 for a visit, before the scene is replaced, so the hub has it when it
// comes up.
void KvChatRoom::onFriendTabFight(int playerId) {
    hideCard();
    KvFirstScene* hub = KvFirstScene::scene();
    if (eng::Director::instance()->getRunningScene() == hub) {
        hub->onFriendFight(playerId, kFromChatRoom);
        return;
    }
    FriendInfo target;
    target.uid = playerId;
    hub->setFriendAction(1, target);
    eng::Director::instance()->replaceScene(hub);
}

// Works like onFriendTabFight, then also closes the room. The card is hidden even when there is no
// player.
void KvChatRoom::onFriendTabVisit(FriendInfo* player) {
    hideCard();
    if (!player) return;
    KvFirstScene* hub = KvFirstScene::scene();
    if (eng::Director::instance()->getRunningScene() == hub) {
        hub->onFriendVisit(player, kFromChatRoom);
    } else {
        hub->setFriendAction(2, *player);
        eng::Director::instance()->replaceScene(hub);
    }
    closeRoom();
}

void KvChatRoom::onScrollY(float offset) {
    // The menu hangs on the content node and not on the list, so it would stay in place while the
    // row it belongs to scrolls away.
    if (offset != 0) hideSenderMenu();
}

void KvChatRoom::onLimitCount(KvTextField* field) {
    (void)field;
    failure(loginText("chat_9"));
}

// Does not send by itself: it notes the wish and gives up the focus, and onBlur does the sending
// once the frame is back in place.
void KvChatRoom::onKeyReturn(KvTextField* field) {
    m_sendPending = true;
    if (field) field->setFocus(false);
}

void KvChatRoom::onBlur(KvTextField* field) {
    (void)field;
    // Undoes the raise by the same amount, and just if one took place, so the frame returns to
    // where it stood.
    if (m_raised) {
        m_raised = false;
        m_frame->setPositionY(m_frame->getPositionY() - kKeyboardRaise);
        setHeadShow(true);
    }
    // Tells a blur caused by the return key from one caused by a tap elsewhere, which leaves the
    // text unsent. The flag is cleared first, so one key press sends once.
    if (m_sendPending) {
        m_sendPending = false;
        hideSenderMenu();
        send();
    }
}

void KvChatRoom::onBoardChanged(KvTextField* field, float keyboardHeight) {
    (void)field;
    hideSenderMenu();
    if (keyboardHeight <= 0) return;
    // The keyboard can report several heights while it is open; m_raised makes sure the frame is
    // lifted for the first of them alone. A frame already at kKeyboardRaise or higher is left
    // where it is.
    if (!m_raised && m_frame->getPositionY() < kKeyboardRaise) {
        m_raised = true;
        m_frame->setPositionY(m_frame->getPositionY() + kKeyboardRaise);
        if (!m_headHidden) {
            m_headHidden = true;
            setHeadShow(false);
        }
    }
    m_keyboardHeight = keyboardHeight;
}

} // namespace Korvane
