// The demo world's tribute robberies: the battle report of robbing another player's ship (command
// 188) or an NPC ship (189), which counts against the role's robberies and starts its cool-down,
// and the chat stand-in's announcement of a new ship whenever the role looks at the sea. Called by
// DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "ChatServer.h"
#include "DemoShips.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoTribute {
public:
    // The answer to a robbery for a role; nothing for every other route (the sea's own routes are
    // DemoShips'; the sea's load only triggers the announcement here).
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName, DemoShips& ships,
                                    ChatServer& chat);

    // The ship the chat stand-in announces: another player's, sailing for twenty-five minutes more.
    static constexpr int kAnnouncedUid = 204;
};

} // namespace devserver
