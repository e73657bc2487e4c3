// One login reward: the login day it belongs to and the gift it gives. Plain data held by the
// login gift model; main thread only.
#pragma once

#include "engine/Ref.h"

namespace Korvane {

class LoginGiftInfo : public eng::Ref {
public:
    static LoginGiftInfo* create();

    int loginDay = 0;
    int giftType = 0;
    int giftId = 0;
    int giftCount = 0;
};

} // namespace Korvane
