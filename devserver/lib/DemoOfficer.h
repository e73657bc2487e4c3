// The demo world's officer ranks: promotion (command 103) raises a role's rank by one up to the top
// rank of the sample sheet and is refused there. Kept per role id; the demo world calls it under its
// own mutex, so it keeps no lock of its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoOfficer {
public:
    static constexpr int kTopRank = 5;

    // The answer to the promotion route for a role that logged in with that rank; nothing for every
    // other route.
    std::optional<GameReply> answer(const std::string& route, int roleId, int loginRank);
    // The role's rank now.
    int rank(int roleId, int loginRank) const;

private:
    std::map<int, int> m_ranks;
};

} // namespace devserver
