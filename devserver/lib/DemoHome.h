// The demo world's home cities: each role's buildings, roads and decorations with their levels, the
// build queue, upgrades that take a few seconds of a server clock running with real time, a finish
// that the server refuses once ("report_msg_151") before it answers with the finished building, moves
// and demolitions, new buildings with their queue entry, production runs whose capacity is the amount
// asked for, collections, the lumber yard's first production refused with "report_msg_153" (one
// refusal inside a batch), and a friend's city for visits. Kept per village id; the demo world calls it under
// its own mutex, so it keeps no lock of its own.
#pragma once

#include "GameServer.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoHome {
public:
    // Seconds an upgrade takes.
    static constexpr int kBuildSeconds = 5;

    explicit DemoHome(long serverTimeAtStart);
    // The answer to one of the home city routes for the role's village; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int villageId);
    // The server clock: its time at the world's start plus the real seconds since.
    long now() const;

private:
    struct Building {
        int id = 0;
        int col = 0;
        int row = 0;
        int kind = 0;
        int level = 1;
        bool busy = false;
        long start = -1;
        long end = 0;
        std::string product = "0";
        bool refused = false;
        // The first production request is refused with a server message.
        bool refuseProduct = false;
    };
    struct Road {
        int id = 0;
        int col = 0;
        int row = 0;
        int kind = 88101;
        int connected = 1;
    };
    struct Show {
        int id = 0;
        int col = 0;
        int row = 0;
        int kind = 8001;
    };
    struct QueueEntry {
        int id = 0;
        int building = 0;
        long end = 0;
        int type = 0;
    };
    struct City {
        int level = 3;
        int civy = 120;
        int useCivy = 20;
        int boom = 40;
        int nextId = 100;
        std::vector<Building> buildings;
        std::vector<Road> roads;
        std::vector<Show> shows;
        std::vector<QueueEntry> queue;
    };

    City& city(int villageId);
    static City seed(int villageId);
    std::string funcBlock(const std::vector<Building>& list) const;
    std::string roadBlock(const std::vector<Road>& list) const;
    std::string showBlock(const std::vector<Show>& list) const;
    std::string queueBlock(const City& c, int villageId) const;
    Building* building(City& c, int id);
    GameReply upgrade(City& c, int villageId, int id);
    GameReply finish(City& c, int villageId, int id);
    GameReply move(City& c, const std::map<std::string, std::string>& form);
    GameReply demolish(City& c, const std::map<std::string, std::string>& form);
    GameReply info(City& c, const std::map<std::string, std::string>& form);
    GameReply add(City& c, int villageId, const std::map<std::string, std::string>& form);
    GameReply collect(City& c, int id);
    GameReply produce(City& c, const std::map<std::string, std::string>& form);

    long m_serverTimeAtStart = 0;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    std::map<int, City> m_cities;
};

} // namespace devserver
