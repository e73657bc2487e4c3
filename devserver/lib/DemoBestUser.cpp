/*
 * Answers "best_user/" routes with JSON joined from strings, using a stage key and four containers
 * of per-role records held in memory. answer() strips the prefix, matches the rest against known
 * actions and leaves the longer bodies to const helpers, which read the state without changing it.
 * Signing up works at "join", a bet at "knockout_end", and the reward flags can be set at "reward"
 * or "join". Joins, bets and claims outlive a stage change, since setStage() touches nothing but
 * the key. Bracket places and ranks are computed from a player's index, so repeated requests
 * agree.
 */
#include "DemoBestUser.h"

#include "DemoBattle.h"
#include "DemoContestWeek.h"
#include "DemoWorld.h"

#include <cstdlib>

namespace devserver {

namespace {

// The text is spliced in behind the state member as it stands, so it has to be finished JSON
// members without outer braces.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// A missing key reads as empty text, which std::atoi later turns into 0.
std::string field(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

std::string str(int v) {
    return std::to_string(v);
}

} // namespace

void DemoBestUser::setStage(const std::string& stage) {
    // stageIndex() gives 0 for an unknown key just as for "join", so without this check a mistyped
    // key would be stored and counted as the first stage.
    if (!DemoContestWeek::isStage(stage)) return;
    m_stage = stage;
}

int DemoBestUser::betUser(int roleId) const {
    auto it = m_bets.find(roleId);
    return it == m_bets.end() ? 0 : it->second;
}

int DemoBestUser::playerAt(int index, int roleId) const {
    // Index 4 is slot 4 / 2 + 1 = 3, side 0. A role other than the outsider replaces 9004 there
    // and so finds itself in the bracket.
    return index == 4 && roleId != kOutsider ? roleId : kFirstPlayer + index;
}

std::string DemoBestUser::nameAt(int index, int roleId, const std::string& roleName) const {
    // Comparing ids instead of testing for index 4 covers the outsider too: for 202 that place
    // stays 9004, "Player 5".
    return playerAt(index, roleId) == roleId ? roleName : "Player " + str(index + 1);
}

std::string DemoBestUser::view(int roleId) const {
    if (m_stage == "join") {
        const bool joined = m_joined.count(roleId) != 0;
        // The outsider gets status 0 with is_can 0, unlike a role that can still join (0 and 1) or
        // has joined (1 and 0).
        const bool can = roleId != kOutsider && !joined;
        return "\"Best_User|joinShow\":{\"status\":" + std::string(joined ? "1" : "0") +
               ",\"is_can\":" + (can ? "1" : "0") + "}";
    }
    if (m_stage == "knockout") return "\"Best_User|knockoutShow\":{\"status\":1}";
    return "\"Best_User|getBestUserStatus\":" + DemoContestWeek::status(m_stage);
}

std::string DemoBestUser::bracket(bool old, int roleId, const std::string& roleName) const {
    // Last week's bracket is read as standing at "reward", so its ranks are final whatever the
    // current stage is.
    const std::string stage = old ? "reward" : m_stage;
    const bool known = DemoContestWeek::stageIndex(stage) >= DemoContestWeek::stageIndex("knockout_end");
    std::string match;
    // Before "knockout_end" the loop does not run and the match list stays empty.
    for (int i = 0; known && i < kPlayers; ++i) {
        // The last digit is the side and the digits before it the slot, counted from 1: i = 5
        // gives 31, i = 31 gives 161.
        const int pos = (i / 2 + 1) * 10 + i % 2;
        match += (match.empty() ? "" : ",") + std::string("{\"pos\":") + str(pos) +
                 ",\"result\":0,\"uid\":" + str(playerAt(i, roleId)) +
                 ",\"name\":" + DemoWorld::jsonText(nameAt(i, roleId, roleName)) +
                 ",\"rank\":" + str(DemoContestWeek::rankAt(i, stage)) + ",\"officer\":" + str(1 + i % 5) +
                 ",\"bet_num\":" + str(40 - i) + "}";
    }
    const int bet = old ? 0 : betUser(roleId);
    return "{\"bet_uid\":" + str(bet) + ",\"match\":[" + match + "],\"old\":" + (old ? "1" : "0") + "}";
}

std::string DemoBestUser::fights(const std::string& pos) const {
    // The position is a plain slot number here: "2" gives a = 2, Player 3 (9002) against Player 4
    // (9003). Zero, negative numbers and text without a number fall back to the first pair.
    const int slot = std::atoi(pos.c_str());
    const int a = slot > 0 ? (slot - 1) * 2 : 0;
    const int first = kFirstPlayer + a;
    const int second = kFirstPlayer + a + 1;
    std::string wars;
    for (int n = 1; n <= 3; ++n)
        wars += (n == 1 ? "" : ",") + std::string("{\"uid\":") + str(first) + ",\"name\":\"Player " +
                str(a + 1) + "\",\"a_uid\":" + str(second) + ",\"a_name\":\"Player " + str(a + 2) +
                "\",\"result\":" + (n % 2 ? "1" : "0") + ",\"num\":" + str(n) + "}";
    return "{\"match\":[[" + str(first) + ",\"Player " + str(a + 1) + "\"],[" + str(second) + ",\"Player " +
           str(a + 2) + "\"]],\"war_info\":[" + wars + "]}";
}

std::string DemoBestUser::selfResult(int roleId, const std::string& roleName) const {
    if (roleId == kOutsider) return "{\"status\":0,\"info\":[]}";
    std::string info;
    auto entry = [&](int rank, int num, int result, int opponent, const std::string& name) {
        info += (info.empty() ? "" : ",") + std::string("{\"uid\":") + str(roleId) +
                ",\"name\":" + DemoWorld::jsonText(roleName) + ",\"a_uid\":" + str(opponent) +
                ",\"a_name\":" + DemoWorld::jsonText(name) + ",\"result\":" + str(result) +
                ",\"rank\":" + str(rank) + ",\"num\":" + str(num) + "}";
    };
    // The rows follow one run: two fights at 65, a bye at 32 (opponent 0, no name), three fights
    // at 16 and two at 8. Opponents 9006 and 9000 are bracket indexes 6 and 0, and the run ends at
    // 8, the rank rankAt() gives index 4 at "reward".
    entry(65, 1, 1, 9100, "Knockout Foe");
    entry(65, 2, 1, 9100, "Knockout Foe");
    entry(32, 1, 1, 0, "");
    entry(16, 1, 1, 9006, "Player 7");
    entry(16, 2, 0, 9006, "Player 7");
    entry(16, 3, 1, 9006, "Player 7");
    entry(8, 1, 0, 9000, "Player 1");
    entry(8, 2, 0, 9000, "Player 1");
    return "{\"status\":1,\"info\":[" + info + "]}";
}

std::optional<GameReply> DemoBestUser::answer(const std::string& route,
                                              const std::map<std::string, std::string>& form, int roleId,
                                              const std::string& roleName) {
    const std::string prefix = "best_user/";
    if (route.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string action = route.substr(prefix.size());
    if (action == "getBestUserStatus")
        return ok("\"Best_User|getBestUserStatus\":" + DemoContestWeek::status(m_stage));
    if (action == "getBestUser") return ok(view(roleId));
    if (action == "doJoin") {
        // The insert stands last so that a refused request stores nothing; its second is false for
        // a role that has already joined.
        const bool done = m_stage == "join" && roleId != kOutsider && m_joined.insert(roleId).second;
        return ok("\"best_user|dojoin\":{\"is_ok\":" + std::string(done ? "1" : "0") + "}");
    }
    if (action == "matchShow")
        return ok("\"best_user|matchshow\":" + bracket(field(form, "old") == "1", roleId, roleName));
    if (action == "matchResult") return ok("\"best_user|matchresult\":" + fights(field(form, "pos")));
    if (action == "getWarReport")
        return ok("\"best_user|getwarreport\":" + DemoBattle::report("Player 1", "Player 2", false, 0));
    if (action == "doBetUser") {
        const int id = std::atoi(field(form, "id").c_str());
        // A role's first accepted bet is final, and an id that is missing or not a number arrives
        // as 0 and is refused.
        if (m_stage != "knockout_end" || m_bets.count(roleId) || id == 0)
            return ok("\"Best_User|doBetUser\":{\"is_ok\":0}");
        m_bets[roleId] = id;
        return ok("\"Best_User|doBetUser\":{\"is_ok\":1}");
    }
    if (action == "getBetRank") {
        std::string rows;
        for (int i = 0; i < kPlayers; ++i)
            rows += (i ? "," : "") + std::string("{\"uid\":") + str(playerAt(i, roleId)) +
                    ",\"name\":" + DemoWorld::jsonText(nameAt(i, roleId, roleName)) +
                    ",\"num\":" + str(320 - 10 * i) + "}";
        return ok("\"Best_User|getBetRank\":{\"rank_info\":[" + rows + "]}");
    }
    if (action == "getSelfMatchResult")
        return ok("\"Best_User|getSelfMatchResult\":" + selfResult(roleId, roleName));
    if (action == "getHaveReward") {
        // Both stages count as over, so moving on from "reward" to "join" leaves open rewards on
        // show.
        const bool over = m_stage == "reward" || m_stage == "join";
        const bool bet = over && m_bets.count(roleId) && !m_betRewardTaken.count(roleId);
        const bool result = over && roleId != kOutsider && !m_resultRewardTaken.count(roleId);
        return ok("\"best_user|gethavereward\":{\"bet\":" + std::string(bet ? "1" : "0") +
                  ",\"result\":" + (result ? "1" : "0") + "}");
    }
    if (action == "getBetReward") {
        // One insert both tests and records the claim, so a repeated request gets the error.
        if (!m_betRewardTaken.insert(roleId).second) return GameReply::stateError("report_msg_9");
        return ok("\"best_user|getbetreward\":{\"name\":\"Player 1\",\"reward\":[[1,5001,20000]]}");
    }
    if (action == "getResultReward") {
        if (!m_resultRewardTaken.insert(roleId).second) return GameReply::stateError("report_msg_9");
        return ok(
            "\"best_user|getresultreward\":{\"rank\":8,\"get_prestige\":30,\"reward\":[[1,5001,10000]]}");
    }
    return ok("");
}

} // namespace devserver
