// The player's relations as the server's relation module reports them: the friend list, the second
// friend list and the black list, the last player card and the last relation check. Replies go to
// whatever listener is set when they arrive. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CallbackFriendDelegate.h"
#include "model/relation.h"
#include "model/FriendInfoEx.h"

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class FriendInfo;
class CallbackFriendDelegate;

class FriendInfoList : public KvHttpPost1Delegate {
public:
    static FriendInfoList* instance();
    bool init() { return true; }

    // Posts the command of the kind; a kind this model does not post sends nothing. The name goes
    // percent-encoded into the query.
    void ispostFriendinfolist(relation kind, int id, const char* name, int o_id);
    // id -1 sends the name alone.
    void addBlack(int id, const char* name) { ispostFriendinfolist(relation::AddBlack, id, name, 0); }
    void addFriend(int id, const char* name) { ispostFriendinfolist(relation::AddFriend, id, name, 0); }
    void checkRelation(int id, int o_id) { ispostFriendinfolist(relation::CheckRelation, id, nullptr, o_id); }
    void delBlack(int id) { ispostFriendinfolist(relation::DelBlack, id, nullptr, 0); }
    void delFriend(int id) { ispostFriendinfolist(relation::DelFriend, id, nullptr, 0); }
    // Command 247, the first 10 of the black list.
    void getBlackList() { ispostFriendinfolist(relation::GetBlack, 0, nullptr, 0); }
    // Command 249, the first 50 friends; marks the friend list requested.
    void getFriendList();
    void getFriendInfo(int id) { ispostFriendinfolist(relation::GetFriendInfo, id, nullptr, 0); }
    void getOFriendList() { ispostFriendinfolist(relation::GetOFriend, 0, nullptr, 0); }

    void onHttpPostBack(PostInfo* info) override;

    // Lists of `FriendInfo`; null until loaded and after `clearData`.
    eng::Array* friendList() const { return m_friends; }
    eng::Array* oFriendList() const { return m_oFriends; }
    eng::Array* blackList() const { return m_blacks; }
    void setLists(eng::Array* friends, eng::Array* oFriends, eng::Array* blacks);
    bool isFriendListRequested() const { return m_friendListRequested; }
    // Whether the list holds a record with that uid; false while it was never loaded.
    bool isFriend(int uid) const;
    bool isBlack(int uid) const;
    // What a list reply brings: each `FriendInfo` is appended unless a record with its uid is already
    // held (the old record stays); an empty list empties the black list.
    void mergeBlackList(const eng::Array* records);
    bool getISFriend() const { return m_isFriend; }
    void setISFriend(bool isFriend) { m_isFriend = isFriend; }
    // The last player card; its info is the model's record (never null).
    FriendInfoEx* getCard() { return &m_card; }
    // Clears the requested flag and releases the three lists.
    void clearData();

    // Set by a screen before it asks, cleared when it closes; not owned.
    CallbackFriendDelegate* listener = nullptr;

private:
    FriendInfoList();

    void readList(eng::Array*& list, eng::Dictionary* member, const char* key);
    void readCard(eng::Dictionary* member);
    void tell(relation kind, bool success);

    eng::Array* m_friends = nullptr;
    eng::Array* m_oFriends = nullptr;
    eng::Array* m_blacks = nullptr;
    bool m_friendListRequested = false;
    FriendInfo* m_cardInfo = nullptr; // retained
    FriendInfoEx m_card;
    bool m_isFriend = false;
};

} // namespace Korvane
