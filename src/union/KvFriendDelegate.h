// What the friends window and the chat room hand to the hub: a friendly duel with a player or a
// visit to a player's city, with the screen to return to (3 friends window, 5 chat room). Empty
// defaults.
#pragma once

namespace Korvane {

class FriendInfo;

class KvFriendDelegate {
public:
    virtual ~KvFriendDelegate() = default;
    virtual void onFriendFight(int userId, int returnMode) { (void)userId, (void)returnMode; }
    virtual void onFriendVisit(FriendInfo* info, int returnMode) { (void)info, (void)returnMode; }
};

} // namespace Korvane
