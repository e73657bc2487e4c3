// The demo world's war panels: each role's war log (entries of all four kinds, won and lost, the
// battles replayable), the feats shop's table with its draw and take, the day's medal rewards and
// their claim, both medal rankings (the demo roles among the ranked players, so their cards open)
// and the past unifications. The demo world calls it under its own mutex, so it keeps no lock.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoWar {
public:
    static constexpr int kRefreshCost = 20;
    static constexpr int kMedalFeats = 500;

    // The answer to one of the war panels' routes; nothing for every other.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName);

    int featsOf(int roleId) { return role(roleId).feats; }

private:
    struct Card {
        int type = 0;
        int id = 0;
        int count = 0;
    };
    struct Role {
        int feats = 120;
        std::vector<Card> table;
        bool medalClaimed = false;
        int draws = 0;
    };
    Role& role(int roleId) { return m_roles[roleId]; }
    static std::string tableText(const Role& r);

    std::map<int, Role> m_roles;
};

} // namespace devserver
