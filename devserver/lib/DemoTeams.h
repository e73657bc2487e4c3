// The demo world's team campaign: an open team led by Wei and a full one led by Wu on stage 1, one
// led by Shu on stage 2, the team each role forms or joins, whose
// silent poll brings a new member on its second call, the stages fought and each role's team army.
// Called by DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoTeams {
public:
    // The answer to one of the team routes for a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName);

    // The open team's id text; it needs encoding in a query.
    static constexpr const char* kOpenTeam = "w 7&x";
    // How many team battles were started (command 301).
    int battles() const { return m_battles; }

private:
    struct Member {
        int uid = 0;
        std::string name;
        int pos = 1;
        int g_id = 0;
        int s_id = 0;
    };
    struct Team {
        int id = 0;
        std::string t_id;
        int stage = 1;
        int leader = 0;
        std::vector<Member> members;
        int polls = 0;
        // The leader started the battle: the next poll brings the report.
        bool reportDue = false;
    };
    struct Army {
        int g_id = 1;
        int s_id = 1;
        int g_pos = 1;
        // The skill of each slot, 0 for none; a slot's use value is its skill.
        int skills[3] = {0, 0, 0};
    };

    std::string teamBlock(const Team& team) const;
    // The open teams of a stage (0: of every stage).
    std::string listBlock(int stage) const;
    std::string armyBlock(int roleId, const Army& army) const;

    std::map<int, Team> m_teams;
    std::map<int, Army> m_armies;
    int m_nextTeam = 500;
    int m_battles = 0;
};

} // namespace devserver
