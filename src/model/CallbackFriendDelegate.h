// Told how a relation request ended, with the kind of the operation (11: the friend list arrived).
#pragma once

namespace Korvane {

class CallbackFriendDelegate {
public:
    virtual ~CallbackFriendDelegate() = default;
    virtual void onRelation(int kind, bool success) = 0;
};

} // namespace Korvane
