// The friends window: the player's friends, fans and black list, one tab each, the player card of a
// listed player and the add-friend panel. The main menu opens it once the friend list has arrived,
// hands it the hub as the friend delegate (duel and visit) and itself as the close listener, and
// records it with the tutorial controller; the window leaves that record when it goes. It is the
// friends model's listener for its lists and cards. Owned by its parent; main thread only.
#pragma once

#include "model/CallbackFriendDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvPanelV2.h"
#include "union/AddFriendDelegate.h"
#include "union/KvFriendTabDelegate.h"

namespace Korvane {

class FriendInfo;
class KvAddFriendPanel;
class KvFanTab;
class KvFriendDelegate;
class KvFriendListView;
class KvFriendTab;
class KvFriendTip;
class KvShieldTab;

class KvFriendPanel : public KvPanelV2,
                      public KvFriendTabDelegate,
                      public KvDialogPanelDelegate,
                      public CallbackFriendDelegate,
                      public AddFriendDelegate {
public:
    KvFriendPanel() = default;
    ~KvFriendPanel() override;

    using KvPanelV2::init;
    // The standard window of (window width - 12) x 288 with an empty title; false when the base fails.
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;

    void onFriendTabTip(FriendInfo* info) override;
    void onFriendTabFight(unsigned int uid) override;
    void onFriendTabEmail(FriendInfo* info) override;
    void onFriendTabVisit(FriendInfo* info) override;
    void onFriendTabBeauty(unsigned int uid) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    void onAddFriend() override;
    void onRelation(relation kind, bool success) override;

    void initWithFriendList();
    void initWithFansList();
    void initWithBlackList();
    void initWithFriendInfo();

    // Not owned; the hub, which outlives every window.
    void setFriendDelegate(KvFriendDelegate* delegate) { m_friendDelegate = delegate; }
    KvFriendDelegate* getFriendDelegate() const { return m_friendDelegate; }

    KvButton* getTab(int index) const { return index >= 0 && index < 3 ? m_tabs[index] : nullptr; }
    int getSelectedTab() const { return m_selectedTab; }
    int getListKind() const { return m_listKind; }
    KvFriendTab* getFriendTab() const { return m_friendTab; }
    KvFanTab* getFanTab() const { return m_fanTab; }
    KvShieldTab* getShieldTab() const { return m_shieldTab; }
    eng::Node* getListBox() const { return m_listBox; }
    KvButton* getAddButton() const { return m_addButton; }
    KvAddFriendPanel* getAddFriendPanel() const { return m_addFriendPanel; }
    KvFriendTip* getTip() const { return m_tip; }

private:
    void selectTab(int index);
    // Replaces the list view in slot with a fresh one (made by make), shown when it is the wanted kind.
    template <class View> void rebuild(View*& slot, int kind);

    KvButton* m_tabs[3] = {nullptr, nullptr, nullptr}; // descendants
    int m_selectedTab = 0;
    int m_listKind = 1;
    KvFriendTab* m_friendTab = nullptr; // children of the list box
    KvFanTab* m_fanTab = nullptr;
    KvShieldTab* m_shieldTab = nullptr;
    eng::Node* m_listBox = nullptr;               // descendant
    KvButton* m_addButton = nullptr;              // descendant
    KvAddFriendPanel* m_addFriendPanel = nullptr; // child while open
    KvFriendTip* m_tip = nullptr;                 // retained from the first card
    FriendInfo* m_selected = nullptr;             // retained
    KvFriendDelegate* m_friendDelegate = nullptr;
};

} // namespace Korvane
