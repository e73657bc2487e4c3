// The demo world's answers about other players: the fan list, deleting friends and black-list
// entries, the arena (its state around each role, challenges with a sample report, stored reports,
// the day reward once a day) and the four rankings paged on the server. The demo world calls it under
// its own mutex, so it keeps no lock of its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct DemoRole;

class DemoPlayers {
public:
    // Role ids to the role ids of their friend or black list, as the demo world keeps them.
    using Lists = std::map<int, std::vector<int>>;

    // The answer to a fan-list, delete, arena or ranking route for the role; nothing for other routes.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    const DemoRole& role, const std::vector<DemoRole>& everyone,
                                    Lists& friends, Lists& blacks, long serverTime);

    // What the player state reports: the arena fights used today and whether the day reward waits.
    int usedSports(int roleId);
    int sportsDay(int roleId);

    // Entries of each sample ranking; five a page.
    static constexpr int kRankEntries = 23;

private:
    struct Fight {
        int type = 1;
        int uid = 0;
        std::string name;
        int result = 1;
        long time = 0;
        std::string report;
        int atk = 0;
        int dfd = 0;
    };
    struct Arena {
        int rank = 0;
        int wins = 0;
        int used = 0;
        bool rewardTaken = false;
        std::vector<Fight> log;
    };

    Arena& arena(const DemoRole& role, long serverTime);
    std::string arenaInfo(const DemoRole& role, long serverTime);
    GameReply challenge(const DemoRole& role, int target, long serverTime);
    GameReply ranking(const std::string& route, const std::map<std::string, std::string>& form,
                      const DemoRole& role) const;

    std::map<int, Arena> m_arenas;
};

} // namespace devserver
