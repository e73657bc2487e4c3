// What an observer of the player state implements. Called on the main thread after a watched value
// changed; an observer removes itself with `UserData::destroy` before it goes away.
#pragma once

namespace Korvane {

class UserDataDelegate {
public:
    virtual ~UserDataDelegate() = default;
    virtual void onUserDataSel() {}
};

} // namespace Korvane
