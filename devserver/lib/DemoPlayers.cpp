// The demo world's fans, deletes, arena and rankings.
#include "DemoPlayers.h"

#include "DemoWorld.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

std::string okWith(const std::string& members) {
    return "{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}";
}

std::string formValue(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

std::string str(long value) {
    return std::to_string(value);
}

// The ladder's other players: a name and a uid for every rank.
std::string ladderName(int rank) {
    return "Champion " + std::to_string(rank);
}

int ladderUid(int rank) {
    return 5000 + rank;
}

// A small report of one army on each side and one round, as the battle report model reads it.
std::string sampleReport(const std::string& attacker, const std::string& defender, bool attackerWins) {
    // Starts with a comma because the side's name goes before it, and its last bracket closes the
    // inner array; the text after it closes the outer one. Both sides share it, so only the names
    // and the result differ between reports.
    const std::string army =
        ",101,2,3,4,5,6,7,201,[100,1,2],\"0\",[300,3,4],12,13,\"0|1000,0&0,1,1,1\",1,500]";
    return "{\"atk_name\":" + DemoWorld::jsonText(attacker) +
           ",\"dfd_name\":" + DemoWorld::jsonText(defender) + ",\"bg_id\":1,\"atk_army\":[[\"atk\"" + army +
           "],\"dfd_army\":[[\"dfd\"" + army +
           "],\"report\":[[[\"a|1:b|1&20\"]]],\"result\":{\"atk\":" + (attackerWins ? "1" : "0") + "}}";
}

} // namespace

// Every arena route comes through here, so the first touch sets up the state and later calls
// return the same entry. serverTime matters only on that first call, to date the two seeded
// fights.
DemoPlayers::Arena& DemoPlayers::arena(const DemoRole& role, long serverTime) {
    auto found = m_arenas.find(role.id);
    if (found != m_arenas.end()) return found->second;
    // An odd id starts at rank 12, with fights from ranks 15 and 17 in the log; an even one starts
    // at 3, with 6 and 8. The newer fight goes in first, since the log runs from newest to oldest.
    Arena& a = m_arenas[role.id];
    // Spread the demo roles over the ladder: some in the top seven, some below.
    a.rank = role.id % 2 ? 12 : 3;
    a.wins = 4;
    // One challenge he won from three ranks lower, one attack on him that failed.
    a.log.push_back({1, ladderUid(a.rank), ladderName(a.rank), 1, serverTime - 3600,
                     "demo_report_" + str(role.id) + "_1", a.rank + 3, a.rank});
    a.log.push_back({2, ladderUid(a.rank + 5), ladderName(a.rank + 5), 0, serverTime - 7200,
                     "demo_report_" + str(role.id) + "_2", a.rank + 5, a.rank});
    return a;
}

// Looks the role up without creating an arena, so a role that has not touched it yet reads as 0
// fights used.
int DemoPlayers::usedSports(int roleId) {
    auto found = m_arenas.find(roleId);
    return found == m_arenas.end() ? 0 : found->second.used;
}

// 1 means the reward still waits, which is also the answer before the arena exists.
int DemoPlayers::sportsDay(int roleId) {
    auto found = m_arenas.find(roleId);
    return found != m_arenas.end() && found->second.rewardTaken ? 0 : 1;
}

std::string DemoPlayers::arenaInfo(const DemoRole& role, long serverTime) {
    Arena& a = arena(role, serverTime);
    auto entry = [](int rank, int uid, const std::string& name, int officer) {
        return "{\"ranking\":" + str(rank) + ",\"uid\":" + str(uid) +
               ",\"name\":" + DemoWorld::jsonText(name) + ",\"officer\":" + str(officer) + "}";
    };
    // Ten challengers: the ranks just above the role, or the first ten while he is near the top.
    std::string list;
    const int first = a.rank <= 7 ? 1 : a.rank - 10;
    // n counts rows written, not ranks passed, so skipping the role's own rank still gives ten
    // rows: at rank 3 the list is 1, 2 and 4 to 11.
    for (int rank = first, n = 0; n < 10; ++rank) {
        if (rank == a.rank) continue;
        if (!list.empty()) list += ",";
        list += entry(rank, ladderUid(rank), ladderName(rank), 1 + rank % 5);
        ++n;
    }
    std::string top;
    for (int rank = 1; rank <= 3; ++rank) {
        if (!top.empty()) top += ",";
        top += rank == a.rank ? entry(rank, role.id, role.name, role.officer)
                              : entry(rank, ladderUid(rank), ladderName(rank), 5);
    }
    std::string log;
    for (const Fight& f : a.log) {
        if (!log.empty()) log += ",";
        log += "{\"type\":" + str(f.type) + ",\"uid\":" + str(f.uid) +
               ",\"name\":" + DemoWorld::jsonText(f.name) + ",\"result\":" + str(f.result) +
               ",\"time\":" + str(f.time) + ",\"report\":" + DemoWorld::jsonText(f.report) +
               ",\"atk_ranking\":" + str(f.atk) + ",\"dfd_ranking\":" + str(f.dfd) + "}";
    }
    return okWith("\"sports|getsportsinfo\":{\"ranking\":" + str(a.rank) + ",\"win_num\":" + str(a.wins) +
                  ",\"log\":[" + log + "],\"list\":[" + list + "],\"top\":[" + top + "]}");
}

GameReply DemoPlayers::challenge(const DemoRole& role, int target, long serverTime) {
    Arena& a = arena(role, serverTime);
    // Five free fights a day (the sample "sport_can_war_num") and two more to buy.
    if (target < 1 || target == a.rank || a.used >= 7) return GameReply::stateError("report_msg_9");
    // Counted after the checks, so a refused challenge costs nothing, and before the result, so a
    // lost one does.
    ++a.used;
    // A target with a larger rank number is beaten every time. Against a better place the id
    // decides: 101 % 3 is 2, a win, while 201 % 3 is 0, a loss.
    const bool win = target > a.rank || role.id % 3 != 0;
    // Kept because a win may change a.rank below, while the log needs the rank he fought from.
    const int before = a.rank;
    if (win) {
        ++a.wins;
        // A win only moves him up: from 12, beating 5 puts him at 5, while beating 15 leaves him
        // at 12.
        if (target < a.rank) a.rank = target;
    }
    // The report name is the key that sports/doGetSportsReport searches for, so it must be unique
    // in the log. Two seeded fights make the first challenge number 3. With at most 7 fights the
    // log ends at 9 entries and is not trimmed below, so its size gives a new number each time. If
    // ten fights were allowed, the trimming would make number 11 come up twice.
    Fight fight{1,
                ladderUid(target),
                ladderName(target),
                win ? 1 : 0,
                serverTime,
                "demo_report_" + str(role.id) + "_" + str(a.log.size() + 1),
                before,
                target};
    a.log.insert(a.log.begin(), fight);
    if (a.log.size() > 10) a.log.pop_back();
    return GameReply::json(okWith("\"sports|dosports\":" + sampleReport(role.name, fight.name, win)));
}

GameReply DemoPlayers::ranking(const std::string& route, const std::map<std::string, std::string>& form,
                               const DemoRole& role) const {
    const int pages = (kRankEntries + 4) / 5;
    int page = std::atoi(formValue(form, "page").c_str());
    // A missing page reads as 0 and becomes 1; a page past the end becomes the last one, which is
    // 5 and holds ranks 21 to 23.
    page = std::max(1, std::min(page, pages));
    std::string list;
    for (int rank = (page - 1) * 5 + 1; rank <= std::min(page * 5, kRankEntries); ++rank) {
        if (!list.empty()) list += ",";
        const std::string name = DemoWorld::jsonText("Player " + std::to_string(rank));
        // The row layout chosen here has to fit the list name in kinds below. The last branch also
        // runs for an unknown rank route, but its rows are then dropped, since no kind matches.
        if (route == "rank/getVRank")
            list += "{\"rank\":" + str(rank) + ",\"v_id\":" + str(9000 + rank) + ",\"name\":" + name +
                    ",\"lv\":" + str(1 + rank % 5) + ",\"boom\":" + str(10000 - rank * 300) + "}";
        else if (route == "rank/getCRank")
            list += "{\"uid\":" + str(8000 + rank) + ",\"war_score\":" + str(5000 - rank * 100) +
                    ",\"name\":" + name + ",\"rank\":" + str(rank) + "}";
        else if (route == "rank/getURank")
            list += "{\"rank\":" + str(rank) + ",\"union_id\":" + str(700 + rank) +
                    ",\"name\":" + DemoWorld::jsonText("Union " + std::to_string(rank)) +
                    ",\"lv\":" + str(1 + rank % 4) + ",\"vip_lv\":" + str(rank % 3) +
                    ",\"member_num\":" + str(30 - rank) + ",\"honor\":" + str(900 - rank * 20) + "}";
        else
            list += "{\"rank\":" + str(rank) + ",\"prestige\":" + str(3000 - rank * 50) +
                    ",\"uid\":" + str(8000 + rank) + ",\"name\":" + name + "}";
    }
    // Ties a route to the JSON names of its answer and to the base for the role's own place.
    struct Kind {
        const char* route;
        const char* member;
        const char* list;
        const char* self;
        int place;
    };
    // The demo roles have no union: their own union place is -1.
    const Kind kinds[] = {{"rank/getVRank", "rank|getvrank", "village_rank", "user_village_rank", 7},
                          {"rank/getCRank", "rank|getcrank", "corps_rank", "user_corps_rank", 12},
                          {"rank/getURank", "rank|geturank", "union_rank", "user_union_rank", -1},
                          {"rank/getPRank", "rank|getprank", "prestige_rank", "user_prestige_rank", 15}};
    for (const Kind& kind : kinds) {
        if (route != kind.route) continue;
        // Spreads the demo roles over three places: base 7 gives 7, 8 or 9. A negative base is
        // sent as it is.
        const int place = kind.place > 0 ? kind.place + role.id % 3 : kind.place;
        return GameReply::json(okWith("\"" + std::string(kind.member) + "\":{\"" + kind.list + "\":[" + list +
                                      "],\"page_num\":" + str(pages) + ",\"" + kind.self +
                                      "\":" + str(place) + "}"));
    }
    return GameReply::stateError("report_msg_1");
}

std::optional<GameReply> DemoPlayers::answer(const std::string& route,
                                             const std::map<std::string, std::string>& form,
                                             const DemoRole& role, const std::vector<DemoRole>& everyone,
                                             Lists& friends, Lists& blacks, long serverTime) {
    if (route == "relation/getOFriend") {
        // Every other role has added the player.
        std::string fans;
        for (const DemoRole& other : everyone) {
            if (other.id == role.id) continue;
            if (!fans.empty()) fans += ",";
            fans += "{\"name\":" + DemoWorld::jsonText(other.name) + ",\"officer\":" + str(other.officer) +
                    ",\"uid\":" + str(other.id) + ",\"v_id\":" + str(other.id * 10) + "}";
        }
        return GameReply::json(okWith("\"relation|getofriend\":{\"o_f\":[" + fans + "]}"));
    }
    // Both delete routes share this. lists is the caller's map, so the deletion lasts. A role
    // without an entry gets an empty list and the answer is_ok 0, as for an id that isn't in the
    // list.
    auto remove = [&](Lists& lists, const char* member) {
        std::vector<int>& list = lists[role.id];
        const int id = std::atoi(formValue(form, "id").c_str());
        auto found = std::find(list.begin(), list.end(), id);
        const bool removed = found != list.end();
        if (removed) list.erase(found);
        return GameReply::json(
            okWith("\"" + std::string(member) + "\":{\"is_ok\":" + (removed ? "1" : "0") + "}"));
    };
    if (route == "relation/delFriend") return remove(friends, "relation|delfriend");
    if (route == "relation/delBlack") return remove(blacks, "relation|delblack");
    if (route == "sports/getSportsInfo") return GameReply::json(arenaInfo(role, serverTime));
    if (route == "sports/doSports")
        return challenge(role, std::atoi(formValue(form, "atk").c_str()), serverTime);
    if (route == "sports/doGetSportsReport") {
        const std::string name = formValue(form, "name");
        // arena() seeds the two starting reports if needed, so their names can be found before the
        // role has asked for the arena page.
        for (const Fight& fight : arena(role, serverTime).log)
            if (fight.report == name)
                return GameReply::json(okWith("\"sports|dogetsportsreport\":" +
                                              sampleReport(role.name, fight.name, fight.result == 1)));
        return GameReply::stateError("report_msg_1");
    }
    if (route == "sports/doGetDayRank") {
        Arena& a = arena(role, serverTime);
        if (a.rewardTaken) return GameReply::stateError("report_msg_9");
        // Also turns sportsDay() to 0, and makes the check above refuse a second claim.
        a.rewardTaken = true;
        return GameReply::json(okWith("\"sports|dogetdayrank\":{\"reward\":[[1,5001,1000],[3,3001,1]],"
                                      "\"get_prestige\":20}"));
    }
    // Tests for a prefix, so a rank route that ranking() does not know gets its error answer
    // instead of nothing.
    if (route.rfind("rank/", 0) == 0) return ranking(route, form, role);
    return std::nullopt;
}

} // namespace devserver
