// The demo world's training answers: each role's six positions (two bought at first, one with a
// trainee), buying and levelling positions, putting generals in and sending them away, coin and gold
// trainings and collecting, all read from and written to the role's army so replies carry the roster
// block that shows the experience gained. Buying a position, raising its level and a gold training
// cost the role's depot gold at the game's prices (the reply carries the depot block); a role short
// of gold is refused. Called by DemoWorld under its mutex; not thread-safe.
#pragma once

#include "DemoArmy.h"
#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

struct DemoTrainPos {
    int lv = 1;
    int gId = 0;
    int trainTime = 0;
    long startTime = 0;
    int gotExp = 0;
};

class DemoTraining {
public:
    // The most training minutes a record counts in the demo.
    static constexpr int kMinuteLimit = 480;
    static constexpr int kPositions = 6;

    // The answer for a training route of the role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, long serverTime, DemoArmy& army, DemoItems& items,
                                    int roleGold);
    // The role's bought positions by number, seeded on first use.
    std::map<int, DemoTrainPos>& positions(int roleId, long serverTime);

private:
    // Banked plus the minutes counted since the start, at officer rank 1.
    static int accumulated(const DemoTrainPos& p, long serverTime);

    std::map<int, std::map<int, DemoTrainPos>> m_positions;
    // Gold trainings by role: the day (server time / 86400) and how many that day.
    std::map<int, std::pair<long, int>> m_goldTrains;
};

} // namespace devserver
