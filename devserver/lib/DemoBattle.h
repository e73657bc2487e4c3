// The demo world's duel with a friend: a small battle report in the server's compact text with two
// armies a side that walk, strike, cast a round skill and fall.
// An army entry carries its general's level, HP and maximum HP as elements 2 to 4 and its anger and
// maximum anger as elements 12 and 13, as the client reads them. Called by DemoWorld under its mutex.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoBattle {
public:
    // The answer to the friend duel (command 246); nothing for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    const std::string& roleName);
    // The report object: the attacker wins; npc makes the defenders computer troops (their records
    // are the NPC sheets).
    static std::string report(const std::string& attacker, const std::string& defender, bool npc,
                              int stageId);
};

} // namespace devserver
