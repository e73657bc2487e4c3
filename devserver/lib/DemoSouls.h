// The demo world's soul page answers: wearing a stored tactic in a general's slot, taking one slot or all
// of them off, and merging two tactics or every stored one into the best, kept in the role's army so the
// replies carry the tactics and roster blocks. Called by DemoWorld under its mutex; not thread-safe.
#pragma once

#include "DemoArmy.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoSouls {
public:
    // The answer for a soul route of the role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, DemoArmy& army);

private:
    static std::string tacticsBlock(const DemoArmyState& a, const std::vector<int>& deleted);
};

} // namespace devserver
