// The card of the last player looked up, as the friends model keeps it from the card reply. The
// player's name, officer rank and city id live in a `FriendInfo` that the model owns; the card only
// points at it. A plain value; main thread only.
#pragma once

#include <string>

namespace Korvane {

class FriendInfo;

struct FriendInfoEx {
    FriendInfo* info = nullptr; // the model's, not owned
    std::string union_name;     // empty when the player has no union
    int country = 0;            // 0 when the player has no country
    int boom = 0;               // prosperity
    int prestige = 0;
    int top_num = 0; // best barbarian-invasion wave
    int war_sorce = 0;
    int ranking = 0; // 0 when unranked
    int last_stage = 0;
};

} // namespace Korvane
