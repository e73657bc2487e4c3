// The demo world's unions: role 101 ("demo") leads the union "Red Cliff" with its effects and log;
// every other role belongs to none and is shown the list of open unions. Called by DemoWorld under
// its mutex; not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoUnion {
public:
    // The own-union answer (command 88) for a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId);

    static constexpr int kUnionRole = 101;
    static constexpr int kUnionId = 31;
};

} // namespace devserver
