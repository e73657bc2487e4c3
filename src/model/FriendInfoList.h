// The player's relations as the server's relation module reports them: the friend list, the second
// friend list and the black list. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace eng {
class Array;
}

namespace Korvane {

class CallbackFriendDelegate;

class FriendInfoList : public KvHttpPost1Delegate {
public:
    static FriendInfoList* instance();

    // Lists of `FriendInfo`; null until loaded and after `clearData`.
    eng::Array* friendList() const { return m_friends; }
    eng::Array* oFriendList() const { return m_oFriends; }
    eng::Array* blackList() const { return m_blacks; }
    void setLists(eng::Array* friends, eng::Array* oFriends, eng::Array* blacks);
    bool isFriendListRequested() const { return m_friendListRequested; }
    // Whether the black list holds a record with that uid; false while it was never loaded.
    bool isBlack(int uid) const;
    // What the black-list reply brings: each `FriendInfo` is appended unless a record with its uid is
    // already held (the old record stays); an empty list empties the black list.
    void mergeBlackList(const eng::Array* records);
    // Command 249, the first 50 friends; marks the friend list requested.
    void getFriendList();
    // Command 247, the first 10 of the black list.
    void getBlackList();
    // Clears the requested flag and releases the three lists.
    void clearData();

    // Not owned; a screen sets it before it asks and clears it when it closes.
    CallbackFriendDelegate* listener = nullptr;

private:
    FriendInfoList() = default;

    eng::Array* m_friends = nullptr;
    eng::Array* m_oFriends = nullptr;
    eng::Array* m_blacks = nullptr;
    bool m_friendListRequested = false;
};

} // namespace Korvane
