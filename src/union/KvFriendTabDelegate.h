// What a friend list's owner hears from a row's buttons: the card, a mail, a visit, a duel, the
// consorts. Each does nothing unless overridden.
#pragma once

namespace Korvane {

class FriendInfo;

class KvFriendTabDelegate {
public:
    virtual ~KvFriendTabDelegate() = default;
    virtual void onFriendTabTip(FriendInfo* info) { (void)info; }
    virtual void onFriendTabEmail(FriendInfo* info) { (void)info; }
    virtual void onFriendTabVisit(FriendInfo* info) { (void)info; }
    virtual void onFriendTabFight(unsigned int uid) { (void)uid; }
    virtual void onFriendTabBeauty(unsigned int uid) { (void)uid; }
};

} // namespace Korvane
