// One gift pack's claim state: whose it is, its kind and position, and when it was used (0 not yet).
// Plain data held by the login gift model; main thread only.
#pragma once

#include "engine/Ref.h"

namespace Korvane {

class GiftGetState : public eng::Ref {
public:
    static GiftGetState* create();

    int uid = 0;
    int type = 0;
    int pos = 0;
    int useTime = 0;
};

} // namespace Korvane
