/*
 * Plays the team battles for one role at a time. Each role has at most one team in m_teams and its
 * own general, soldier and skill choice in m_armies; answer looks up both and runs the action.
 * Creating or joining stores a team, and repeated getDataInfo polls then fill it with scripted
 * members up to three. A leader ends it with startWar, a member by polling until the report
 * arrives, and either way the team is erased. Two roles that join the open team each get a
 * separate copy.
 */
#include "DemoTeams.h"

#include "DemoBattle.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

std::string n(long v) {
    return std::to_string(v);
}

int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

// Returns the raw text, because team ids such as "t-7" are compared as text and not as numbers.
std::string textOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

} // namespace

// The record's id is its stage's.
std::string DemoTeams::teamBlock(const Team& team) const {
    // Both texts grow by one entry per member, so mem being empty also tells whether info needs a
    // comma.
    std::string mem, info;
    for (const Member& m : team.members) {
        if (!mem.empty()) {
            mem += ",";
            info += ",";
        }
        mem += n(m.uid);
        info += "\"" + n(m.uid) + "\":{\"pos\":" + n(m.pos) + ",\"name\":\"" + m.name +
                "\",\"g_id\":" + n(m.g_id) + ",\"g_pos\":1,\"g_lv\":12,\"s_id\":" + n(m.s_id) +
                ",\"war_score\":300,\"is_user\":1}";
    }
    return "\"Team_Pve|getTeamInfo\":{\"team\":{\"id\":" + n(team.stage) + ",\"t_id\":\"" + team.t_id +
           "\",\"leader\":" + n(team.leader) + ",\"add_time\":1700000000,\"report_time\":0,\"mem\":[" + mem +
           "],\"is_war\":0,\"info\":{" + info + "}}}";
}

std::string DemoTeams::listBlock(int stage) const {
    struct Open {
        std::string id;
        int s_id;
        int leader;
        const char* name;
        int num;
    };
    // The list is fixed scenery: teams created by roles are not shown in it, and only kOpenTeam
    // can be joined.
    const Open open[] = {{"t-7", 1, 203, "Wu", 3}, {kOpenTeam, 1, 201, "Wei", 1}, {"t-8", 2, 202, "Shu", 2}};
    std::string list;
    for (const Open& team : open) {
        // Stage 0 lists all three; stage 1 gives "t-7" and the open team, stage 2 gives "t-8".
        if (stage != 0 && team.s_id != stage) continue;
        if (!list.empty()) list += ",";
        list += "{\"id\":\"" + team.id + "\",\"s_id\":" + n(team.s_id) + ",\"leader\":" + n(team.leader) +
                ",\"name\":\"" + team.name + "\",\"num\":" + n(team.num) + "}";
    }
    return "\"Team_Pve|getTeamList\":{\"list\":[" + list + "]}";
}

std::string DemoTeams::armyBlock(int roleId, const Army& army) const {
    std::string skills;
    // The array counts from 0 and the member names from 1. Each skill is written twice, as skill_
    // and as use_skill_, with the same value.
    for (int k = 0; k < 3; ++k)
        skills += ",\"skill_" + n(k + 1) + "\":" + n(army.skills[k]) + ",\"use_skill_" + n(k + 1) +
                  "\":" + n(army.skills[k]);
    return "\"Team_Pve|upUserTeamCorps\":{\"info\":{\"id\":" + n(roleId * 10) + ",\"uid\":" + n(roleId) +
           ",\"pos\":1,\"g_id\":" + n(army.g_id) + ",\"s_id\":" + n(army.s_id) +
           ",\"g_pos\":" + n(army.g_pos) + skills + ",\"war_score\":500}}";
}

std::optional<GameReply> DemoTeams::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           const std::string& roleName) {
    if (route.compare(0, 9, "team_pve/") != 0) return std::nullopt;
    const std::string action = route.substr(9);
    Army& army = m_armies[roleId];
    // find is used so that merely asking does not create a team. The pointer leads into m_teams
    // and must not be used after the role's entry is erased.
    auto found = m_teams.find(roleId);
    Team* team = found == m_teams.end() ? nullptr : &found->second;
    if (action == "getTeamList" || action == "quitTeam") {
        // The stage has to be read before the erase on the next line, which ends the team it comes
        // from. Quitting without a team uses the id sent in the form.
        const int stage = action == "quitTeam" && team ? team->stage : intOf(form, "id");
        if (action == "quitTeam") m_teams.erase(roleId);
        return ok(listBlock(stage));
    }
    if (action == "createTeam" || action == "addTeam") {
        Team made;
        made.id = ++m_nextTeam;
        made.stage = intOf(form, "id");
        if (action == "createTeam") {
            made.t_id = "t-" + n(made.id);
            made.leader = roleId;
            // General and soldier are copied now; a later setGeneral or setSoldier changes the
            // army but not this member entry.
            made.members.push_back({roleId, roleName, 1, army.g_id, army.s_id});
        } else {
            // Only the open team may be joined, by its exact id text.
            if (textOf(form, "t_id") != kOpenTeam) return GameReply::stateError("report_msg_team");
            made.t_id = kOpenTeam;
            made.leader = 201;
            // Starting at 1 makes the first getDataInfo count as the second poll, so Shu joins
            // straight away.
            made.polls = 1;
            made.members.push_back({201, "Wei", 1, 2, 2});
            made.members.push_back({roleId, roleName, 2, army.g_id, army.s_id});
        }
        // Replaces a team the role may already have had.
        m_teams[roleId] = made;
        return ok(teamBlock(made));
    }
    if (action == "getDataInfo") {
        // Asked without a stage while in no team: neither a team nor a list.
        if (!team && intOf(form, "id") == 0) return GameReply::json("{\"state\":\"1\"}");
        if (!team) return ok(listBlock(intOf(form, "id")));
        // Tested before the poll is counted, so the report goes out on the poll after the one that
        // set the flag, and the erase makes sure it is sent once.
        if (team->reportDue) {
            // Wei, who leads, started the battle: the member's poll carries its report alone.
            m_teams.erase(roleId);
            return ok("\"Team_Pve|getTeamReport\":" + DemoBattle::report(roleName, "Bandits", true, 0));
        }
        // From the second poll on, one scripted member joins per poll until the team is three.
        if (++team->polls >= 2 && team->members.size() < 3) {
            const bool weiIn = std::any_of(team->members.begin(), team->members.end(),
                                           [](const Member& m) { return m.uid == 201; });
            // Looks for the lowest free position instead of using the size: with 1 and 3 taken,
            // the newcomer gets 2.
            int pos = 1;
            while (std::any_of(team->members.begin(), team->members.end(),
                               [pos](const Member& m) { return m.pos == pos; }))
                ++pos;
            // Wei joins whenever he is not in the team, otherwise Shu, so the same player is not
            // added twice.
            if (weiIn)
                team->members.push_back({202, "Shu", pos, 3, 3});
            else
                team->members.push_back({201, "Wei", pos, 2, 2});
        } else if (team->leader != roleId && team->members.size() == 3) {
            // Reached only on a poll that adds nobody. After joining, the first poll brings Shu,
            // the second sets this flag and the third returns the report.
            team->reportDue = true;
        }
        return ok(teamBlock(*team));
    }
    if (action == "startWar") {
        if (!team || team->leader != roleId) return GameReply::stateError("report_msg_team");
        // The leader has to poll until the scripted members have filled the team before the battle
        // can start.
        if (team->members.size() < 3) return GameReply::stateError("yangsan_team_full");
        ++m_battles;
        m_teams.erase(roleId);
        // The leader's battle brings the stage's rewards.
        std::string report = DemoBattle::report(roleName, "Bandits", true, 0);
        // Position 1 is just behind the opening brace, so the new member becomes the first one;
        // the comma relies on the report having members of its own.
        report.insert(1, "\"is_reward\":1,");
        return ok("\"team_pve|startwar\":" + report);
    }
    if (action == "changePos" || action == "randInvite" || action == "removeMem") {
        if (!team) return ok(listBlock(0));
        // Only the position numbers are exchanged; the members keep their order in the vector.
        // randInvite passes through here and returns the team as it is.
        if (action == "changePos" && team->members.size() > 1)
            std::swap(team->members[0].pos, team->members[1].pos);
        if (action == "removeMem") {
            const int uid = intOf(form, "id");
            for (auto it = team->members.begin(); it != team->members.end(); ++it) {
                // The role cannot remove itself this way. The loop must stop after the erase,
                // since the iterator is no longer valid.
                if (it->uid == uid && uid != roleId) {
                    team->members.erase(it);
                    break;
                }
            }
        }
        return ok(teamBlock(*team));
    }
    if (action == "getUserStage")
        return ok(
            "\"team_pve|getuserstage\":{\"info\":[{\"s_id\":1,\"is_war\":1},{\"s_id\":2,\"is_war\":0}]}");
    if (action == "getUserTeamCorps") return ok(armyBlock(roleId, army));
    if (action == "setGeneral") army.g_id = intOf(form, "g_id");
    if (action == "setSoldier") army.s_id = intOf(form, "s_id");
    const int pos = intOf(form, "pos");
    // Positions 1 to 3 map to entries 0 to 2. Any other position changes nothing, yet the army
    // block is still sent back.
    if (action == "setSkill" && pos >= 1 && pos <= 3) army.skills[pos - 1] = intOf(form, "s_id");
    if (action == "unsetSkill" && pos >= 1 && pos <= 3) army.skills[pos - 1] = 0;
    if (action == "setGeneral" || action == "setSoldier" || action == "setSkill" || action == "unsetSkill")
        return ok(armyBlock(roleId, army));
    if (action == "setGeneralPos") {
        // Switches between 1 and 2 without reading a position from the form.
        army.g_pos = army.g_pos == 1 ? 2 : 1;
        return ok("\"team_pve|setgeneralpos\":{\"is_ok\":1}");
    }
    return std::nullopt;
}

} // namespace devserver
