// Told by the add-friend panel after the server added a friend. Main thread only.
#pragma once

namespace Korvane {

class AddFriendDelegate {
public:
    virtual ~AddFriendDelegate() = default;
    virtual void onAddFriend() = 0;
};

} // namespace Korvane
