// The chat room window: five channel tabs, the scrolling list of the selected tab's lines, the input
// line and the send button; a sender's name opens a menu for the card, adding a friend and the black
// list, and the card offers a visit and a friendly fight through the town hub. Also the home of the
// one chat strip. Opened by the strip, which it tells when it goes; main thread only.
#pragma once

#include "home/KvChatRoomItemDelegate.h"
#include "model/CallbackFriendDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollYDelegate.h"
#include "ui/KvTextFieldDelegate.h"
#include "model/FriendInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class KvButton;
class KvChatMenu;
class KvChatRoomBtn;
class KvChatRoomDelegate;
class KvChatRoomItem;
class KvClipLayer;
class KvScrollLayer;
class KvTextField;
class KvTip;

class KvChatRoom : public KvPanelV2,
                   public KvTextFieldDelegate,
                   public CallbackFriendDelegate,
                   public KvChatRoomItemDelegate,
                   public KvScrollYDelegate {
public:
    static constexpr int kTabCount = 5;
    static constexpr int kSystemTab = 4;
    // How far the keyboard raises the window.
    static constexpr float kKeyboardRaise = 190;

    // The strip, created on first call and kept for the whole run.
    static KvChatMenu* getMenu();

    // Autoreleased; null when init fails.
    static KvChatRoom* create();
    ~KvChatRoom() override;
    bool init() override;
    void show() override;
    void onExit() override;
    void onButtonClick(KvButton* button) override;

    // Rebuilds the list of the current tab from the chat model.
    void onHaveNewChat();
    // The chat is down: every cached row goes.
    void onClearChat();
    void updateTime(float dt);
    void lookFriendInfo();
    // Closes as the close button would.
    void closeRoom();
    void onFriendTabFight(int playerId);
    void onFriendTabVisit(FriendInfo* player);

    void onRelation(relation kind, bool success) override;
    void onChatRoomItemLook(int sayerId, const std::string& sayerName, const eng::Point& point) override;
    void onScrollY(float offset) override;
    void onLimitCount(KvTextField* field) override;
    void onKeyReturn(KvTextField* field) override;
    void onBlur(KvTextField* field) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;

    int getCurrentTab() const { return m_currentTab; }
    const std::vector<KvChatRoomItem*>& getRows() const { return m_rows; }
    KvButton* getTabButton(int tab) const;
    KvButton* getSendButton() const { return m_sendButton; }
    KvTextField* getTextField() const { return m_textField; }
    KvChatRoomBtn* getSenderMenu() const { return m_senderMenu; }
    KvTip* getCard() const { return m_card; }
    eng::Node* getListNode() const { return m_listNode; }
    KvScrollLayer* getScrollLayer() const { return m_scroll; }
    const FriendInfo& getSelected() const { return m_selected; }
    float getListHeight() const { return m_listHeight; }

    // The strip that opened the room; told when it goes. Not owned.
    KvChatRoomDelegate* m_strip = nullptr;

private:
    KvChatRoom() = default;
    void send();
    void selectTab(int tab);
    void hideSenderMenu();
    void hideCard();
    void removeRows(std::vector<KvChatRoomItem*>& rows);
    void layoutRows();

    std::vector<KvChatRoomItem*> m_rows; // children of the list node, retained while cached
    FriendInfo m_selected;
    KvClipLayer* m_clip = nullptr;     // child of the chat area
    KvScrollLayer* m_scroll = nullptr; // child of the clip area
    KvButton* m_sendButton = nullptr;  // child of the input area
    eng::Node* m_inputBackground = nullptr;
    eng::Node* m_chatArea = nullptr;    // child of the content
    eng::Node* m_inputArea = nullptr;   // child of the content
    eng::Node* m_listNode = nullptr;    // inside the scroll layer
    KvTextField* m_textField = nullptr; // child of the input area
    eng::Node* m_listBackground = nullptr;
    float m_listHeight = 2;
    float m_keyboardHeight = 0;
    double m_lastRefresh = 0;
    KvTip* m_card = nullptr; // retained
    std::vector<KvButton*> m_tabButtons;
    int m_currentTab = 0;
    std::vector<KvChatRoomItem*> m_tabRows[kTabCount]; // each row retained
    KvChatRoomBtn* m_senderMenu = nullptr;             // child of the content
    bool m_sendPending = false;
    bool m_raised = false;
    bool m_headHidden = false;
};

} // namespace Korvane
