// One observer registration of the player state: the observer and the watched bits.
#pragma once

namespace Korvane {

class UserDataDelegate;

struct UserDelegateInfo {
    UserDataDelegate* delegate = nullptr;
    int mask = 0;
};

} // namespace Korvane
