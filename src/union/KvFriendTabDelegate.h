// What the friends window hears from its lists' rows and from the player card: show a player's card,
// write to him, visit him, duel him, look at his consorts. Empty defaults. Main thread only.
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
