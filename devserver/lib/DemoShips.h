// The demo world's tribute sea: each role's own ship (type, escort and end time) and counters, two
// other players' ships and an arrived one, two NPC ships (one sailing, one not yet), and the answers
// to the escort, call, refresh, reward and selection commands. Called by DemoWorld under its mutex;
// not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoShips {
public:
    // The answer to one of the tribute routes for a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId);

    // A robbery the role made: one more today, and the cool-down starts at time.
    void robbed(int roleId, long time);

    // The server time the demo's login gives.
    static constexpr long kNow = 1700000000;

private:
    struct Ship {
        int type = 1;
        long escortTime = 0;
        long endTime = 0;
        int escorts = 0;
        int robs = 1;
        long robTime = kNow - 100;
    };
    std::map<int, Ship> m_ships;
};

} // namespace devserver
