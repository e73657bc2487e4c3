// The demo world's union contest: a week that can be set to any stage, the contest panel's views
// (the owner's and a member's sign-up view, the knockout view, the stage itself later on), sign-up,
// the bracket of 32 unions ranked as far as the stage has come (and last week's finished one),
// a match's fights with a sample report, one support a week, the support ranking, the own results
// (taking part with every stage, not taking part, knocked out) and the rewards. Called by DemoWorld
// under its mutex; not thread-safe on its own.
#pragma once

#include "DemoUnion.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace devserver {

class DemoContest {
public:
    DemoContest();

    // The answer for a "best_union/..." route of a role, in the union the demo's unions give it;
    // nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const DemoUnion& unions);
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int unionId, bool owner);

    // The stage key the week stands at ("join", "knockout", "knockout_end" ... "one", "reward").
    void setStage(const std::string& stage);
    const std::string& stage() const { return m_stage; }
    int betUnion(int roleId) const;

    static constexpr int kUnions = 32;
    // The first union of the bracket; the demo's own union (31) stands in slot 3.
    static constexpr int kFirstUnion = 600;

private:
    std::string view(int roleId, int unionId, bool owner) const;
    std::string bracket(bool old) const;
    std::string fights(const std::string& pos) const;
    std::string selfResult(int roleId, int unionId) const;
    int unionAt(int index) const;

    std::string m_stage = "knockout_end";
    std::set<int> m_joined;
    std::map<int, int> m_bets;
    std::set<int> m_betRewardTaken;
    std::set<int> m_resultRewardTaken;
};

} // namespace devserver
