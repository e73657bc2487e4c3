// The kinds of operation on the server's relation module, as the friends model posts them and its
// listeners hear them back. The numbers are the server's.
#pragma once

namespace Korvane {

enum class relation : int {
    AddBlack = 2,
    AddFriend = 3,
    CheckRelation = 4,
    DelBlack = 6,
    DelFriend = 7,
    GetBlack = 9,
    GetFriend = 11,
    GetFriendInfo = 12,
    GetOFriend = 13,
};

} // namespace Korvane
