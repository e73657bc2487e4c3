// The demo world's campaign: each role's progress along the sample stages and the answers to a
// campaign fight (command 104, a full battle report: armies, rounds, result, stars, rewards,
// experience) and a sweep (command 177, the rewards of every run). Stage 102 is lost the first time
// it is fought; every other fight is won. Called by DemoWorld under its mutex; not thread-safe on
// its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

struct DemoCampaignState {
    // The last stage cleared, 0 for none.
    int lastStage = 0;
    // Fights of each stage so far.
    std::map<int, int> fights;
};

class DemoCampaign {
public:
    // The answer for a campaign route of the logged-in role, or none for any other route. Action
    // points are the role's (five a fight or a run).
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName, int& action);
    DemoCampaignState& state(int roleId) { return m_states[roleId]; }
    int lastStage(int roleId) const;

    static constexpr int kActionPerFight = 5;

private:
    std::map<int, DemoCampaignState> m_states;
};

} // namespace devserver
