// The demo world's player contest: a week that can be set to any stage, the contest panel's views
// (the sign-up view for a player who may sign up and one who may not, the knockout view, the stage
// itself later on), signing up, the bracket of 32 players ranked as far as the stage has come (and
// last week's finished one), a match's three fights with a sample report, one support a week, the
// support ranking, the own results (fights of matches of two and of three, a bye; or taking no
// part) and the rewards. Called by DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace devserver {

class DemoBestUser {
public:
    // The answer for a "best_user/..." route of a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName);

    // The stage key the week stands at ("join", "knockout", "knockout_end" ... "one", "reward").
    void setStage(const std::string& stage);
    const std::string& stage() const { return m_stage; }
    int betUser(int roleId) const;

    static constexpr int kPlayers = 32;
    // The first player of the bracket; the asking role stands in slot 3, side 0.
    static constexpr int kFirstPlayer = 9000;
    // A role that may not sign up and takes no part.
    static constexpr int kOutsider = 202;

private:
    std::string view(int roleId) const;
    std::string bracket(bool old, int roleId, const std::string& roleName) const;
    std::string fights(const std::string& pos) const;
    std::string selfResult(int roleId, const std::string& roleName) const;
    int playerAt(int index, int roleId) const;
    std::string nameAt(int index, int roleId, const std::string& roleName) const;

    std::string m_stage = "knockout_end";
    std::set<int> m_joined;
    std::map<int, int> m_bets;
    std::set<int> m_betRewardTaken;
    std::set<int> m_resultRewardTaken;
};

} // namespace devserver
