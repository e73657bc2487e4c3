/*
 * Answers "best_union/" routes from a stage key and a few in-memory records. One answer() overload
 * looks up the caller's union and ownership in DemoUnion and passes them as plain values to the
 * other, which picks the action and calls the const helpers for the longer bodies. Sign-ups are
 * recorded by union id, while bets and claimed rewards are recorded by role id, so members of one
 * union bet and claim separately. setStage() changes which actions succeed but clears no record.
 */
#include "DemoContest.h"

#include "DemoBattle.h"
#include "DemoContestWeek.h"
#include "DemoWorld.h"

#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

std::string field(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

std::string str(int v) {
    return std::to_string(v);
}

} // namespace

DemoContest::DemoContest() = default;

void DemoContest::setStage(const std::string& stage) {
    // An unknown key leaves the week where it was.
    if (!DemoContestWeek::isStage(stage)) return;
    m_stage = stage;
}

int DemoContest::betUnion(int roleId) const {
    auto it = m_bets.find(roleId);
    // 0 can stand for no bet because doBetUnion refuses that id.
    return it == m_bets.end() ? 0 : it->second;
}

int DemoContest::unionAt(int index) const {
    // Slot 3, side 0 is the demo's own union.
    return index == 4 ? 31 : kFirstUnion + index;
}

std::string DemoContest::view(int roleId, int unionId, bool owner) const {
    if (m_stage == "join") {
        // doJoin never stores union 0, so a role without a union is not found here and gets status
        // -1 with is_can 0. A member who is not the owner still gets is_can 1 before sign-up;
        // is_owner tells the two apart.
        const bool joined = m_joined.count(unionId) != 0;
        return "\"Best_Union|joinShow\":{\"status\":" +
               std::string(joined    ? "1"
                           : unionId ? "0"
                                     : "-1") +
               ",\"is_can\":" + (unionId && !joined ? "1" : "0") + ",\"is_owner\":" + (owner ? "1" : "0") +
               "}";
    }
    (void)roleId;
    if (m_stage == "knockout") return "\"Best_Union|knockoutShow\":{\"status\":1}";
    return "\"Best_Union|getBestUnionStatus\":" + DemoContestWeek::status(m_stage);
}

std::string DemoContest::bracket(bool old) const {
    const std::string stage = old ? "reward" : m_stage;
    // Stages are compared by their place in the week. At "join" and "knockout" the match list
    // stays empty, while last week's bracket counts as "reward" and is always filled.
    const bool known = DemoContestWeek::stageIndex(stage) >= DemoContestWeek::stageIndex("knockout_end");
    std::string match;
    for (int i = 0; known && i < kUnions; ++i) {
        const int slot = i / 2 + 1;
        // Index 4 gives slot 3 and position 30, index 5 position 31; the last digit is the side.
        const int pos = slot * 10 + i % 2;
        const int id = unionAt(i);
        const std::string name = id == 31 ? "Red Cliff" : "Union " + str(i + 1);
        match += (match.empty() ? "" : ",") + std::string("{\"pos\":") + str(pos) +
                 ",\"result\":0,\"union_id\":" + str(id) + ",\"union_name\":" + DemoWorld::jsonText(name) +
                 ",\"rank\":" + str(DemoContestWeek::rankAt(i, stage)) + "}";
    }
    // The bet is written as 0 because this helper does not know the role; answer() replaces that
    // exact text, so the two have to change together.
    return "{\"bet_union\":0,\"match\":[" + match + "],\"old\":" + (old ? "1" : "0") + "}";
}

std::string DemoContest::fights(const std::string& pos) const {
    const int slot = std::atoi(pos.c_str());
    // Slot 1 gives a = 0, the pair 600 and 601, named "Union 1" and "Union 2".
    const int a = (slot - 1) * 2;
    std::string wars;
    // The three fights pair 7001 to 7003 with 8001 to 8003, with results 1, 0 and 1.
    for (int n = 1; n <= 3; ++n)
        wars += (n == 1 ? "" : ",") + std::string("{\"uid\":") + str(7000 + n) + ",\"u_name\":\"Fighter A" +
                str(n) + "\",\"a_uid\":" + str(8000 + n) + ",\"a_u_name\":\"Fighter B" + str(n) +
                "\",\"result\":" + (n % 2 ? "1" : "0") + ",\"num\":" + str(n) + "}";
    return "{\"match\":[[" + str(unionAt(a)) + ",\"Union " + str(a + 1) + "\"],[" + str(unionAt(a + 1)) +
           ",\"Union " + str(a + 2) + "\"]],\"war_info\":[" + wars + "]}";
}

std::string DemoContest::selfResult(int roleId, int unionId) const {
    // This test comes before the union test, so role 202 gets status 2 whatever union it is in.
    if (roleId == 202) return "{\"status\":2,\"info\":[]}";
    if (unionId != 31) return "{\"status\":0,\"info\":[]}";
    std::string info;
    // Every row names union 31 as the own side, which holds because other unions have returned
    // above.
    auto entry = [&info](int rank, int result, int opponent, const std::string& name) {
        info += (info.empty() ? "" : ",") +
                std::string("{\"union_id\":31,\"union_name\":\"Red Cliff\",\"a_union_id\":") + str(opponent) +
                ",\"a_union_name\":" + DemoWorld::jsonText(name) + ",\"result\":" + str(result) +
                ",\"rank\":" + str(rank) + "}";
    };
    // One row a stage, from 65 down to a lost match at 4. Opponent 0 with an empty name marks a
    // bye, at 64 and 16.
    entry(65, 1, 650, "Knockout Foe");
    entry(64, 1, 0, "");
    entry(32, 1, 605, "Union 6");
    entry(16, 1, 0, "");
    entry(8, 1, 601, "Union 2");
    entry(4, 0, 600, "Union 1");
    return "{\"status\":1,\"info\":[" + info + "]}";
}

std::optional<GameReply> DemoContest::answer(const std::string& route,
                                             const std::map<std::string, std::string>& form, int roleId,
                                             const DemoUnion& unions) {
    // A role without a union gives a null pointer here; it goes on as union id 0 and not an owner.
    const DemoUnion::UnionState* own = unions.unionOf(roleId);
    bool owner = false;
    // Rank 10 marks the owner. The conditional yields a temporary list, empty without a union,
    // which the range-for keeps alive until the loop ends.
    for (const DemoUnion::Member& member : own ? own->members : std::vector<DemoUnion::Member>())
        if (member.uid == roleId && member.rank == 10) owner = true;
    return answer(route, form, roleId, own ? own->id : 0, owner);
}

std::optional<GameReply> DemoContest::answer(const std::string& route,
                                             const std::map<std::string, std::string>& form, int roleId,
                                             int unionId, bool owner) {
    const std::string prefix = "best_union/";
    // A route shorter than the prefix compares unequal as well, so substr() below runs only when
    // the prefix is there.
    if (route.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string action = route.substr(prefix.size());
    if (action == "getBestUnionStatus")
        return ok("\"Best_Union|getBestUnionStatus\":" + DemoContestWeek::status(m_stage));
    if (action == "getBestUnion") return ok(view(roleId, unionId, owner));
    if (action == "doJoin") {
        // The conditions run from left to right and the insert comes last, so a request at the
        // wrong stage or from a plain member records nothing. A union's second sign-up answers 0.
        const bool done = m_stage == "join" && owner && unionId && m_joined.insert(unionId).second;
        return ok("\"best_union|dojoin\":{\"is_ok\":" + std::string(done ? "1" : "0") + "}");
    }
    if (action == "matchShow") {
        std::string body = bracket(field(form, "old") == "1");
        const int bet = betUnion(roleId);
        // 13 is the length of the searched text, quotes and zero included. If bracket() wrote it
        // differently, find() would return npos and replace() would throw.
        if (bet) body.replace(body.find("\"bet_union\":0"), 13, "\"bet_union\":" + str(bet));
        return ok("\"best_union|matchshow\":" + body);
    }
    if (action == "matchResult") return ok("\"best_union|matchresult\":" + fights(field(form, "pos")));
    if (action == "getWarReport")
        return ok("\"best_union|getwarreport\":" + DemoBattle::report("Fighter A", "Fighter B", false, 0));
    if (action == "doBetUnion") {
        const int id = std::atoi(field(form, "union_id").c_str());
        // The bet needs no union, only the right stage, no earlier bet by this role and a non-zero
        // number.
        if (m_stage != "knockout_end" || m_bets.count(roleId) || id == 0)
            return ok("\"Best_Union|doBetUnion\":{\"is_ok\":0}");
        m_bets[roleId] = id;
        return ok("\"Best_Union|doBetUnion\":{\"is_ok\":1}");
    }
    if (action == "getBetRank") {
        std::string rows;
        // The figures fall by 10 a place, from 320 at index 0 to 10 at index 31.
        for (int i = 0; i < kUnions; ++i)
            rows += (i ? "," : "") + std::string("{\"union_id\":") + str(unionAt(i)) + ",\"name\":\"" +
                    (unionAt(i) == 31 ? std::string("Red Cliff") : "Union " + str(i + 1)) +
                    "\",\"num\":" + str(320 - 10 * i) + "}";
        return ok("\"Best_Union|getBetRank\":{\"rank_info\":[" + rows + "]}");
    }
    if (action == "getSelfUnionMatchResult")
        return ok("\"Best_Union|getSelfUnionMatchResult\":" + selfResult(roleId, unionId));
    if (action == "getHaveReward") {
        const bool over = m_stage == "reward" || m_stage == "join";
        const bool bet = over && m_bets.count(roleId) && !m_betRewardTaken.count(roleId);
        // The result flag depends on being in union 31 now, but the claim is looked up by role, so
        // one member's claim leaves the flag of the others set.
        const bool result = over && unionId == 31 && !m_resultRewardTaken.count(roleId);
        return ok("\"best_union|gethavereward\":{\"best_union_bet\":" + std::string(bet ? "1" : "0") +
                  ",\"best_union_result\":" + (result ? "1" : "0") + "}");
    }
    if (action == "getBetReward") {
        // second is false when the role is already in the set, so a repeated claim gets the error
        // instead of the reward.
        if (!m_betRewardTaken.insert(roleId).second) return GameReply::stateError("report_msg_9");
        return ok("\"best_union|getbetreward\":{\"union_name\":\"Union 1\",\"reward\":[[1,5001,20000]]}");
    }
    if (action == "getUnionReward") {
        if (!m_resultRewardTaken.insert(roleId).second) return GameReply::stateError("report_msg_9");
        return ok("\"best_union|getunionreward\":{\"rank\":4,\"get_prestige\":50,\"reward\":[[1,5001,20000],["
                  "3,4003,1]]}");
    }
    return ok("");
}

} // namespace devserver
