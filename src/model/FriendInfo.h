// One player as the friends model, the chat room and the player card know him: name, officer rank,
// user id and city id (-1 while unknown). A reference-counted engine object.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace Korvane {

class FriendInfo : public eng::Ref {
public:
    static FriendInfo* create();
    bool init() { return true; }

    std::string name;
    int officer = -1;
    int uid = -1;
    int v_id = -1;
};

} // namespace Korvane
