// The campaign answers. Reports are written the way the game server writes them: the report object
// with its armies and rounds in the compact nested text the client converts.
#include "DemoCampaign.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

// bg goes into the report as bg_id; coin is paid in full for a won fight and by half for each
// sweep run.
struct Stage {
    int id;
    int bg;
    int coin;
};

// The sample chain of normal stages, each opened by the one before.
const Stage kStages[] = {{101, 1, 500},  {102, 1, 800},  {103, 2, 1000},
                         {201, 2, 1500}, {202, 3, 2000}, {301, 3, 3000}};

// The pointer leads into kStages itself. answer() subtracts and compares such pointers to find a
// stage's place in the chain, so returning a copy or reordering the array would break the progress
// rules.
const Stage* findStage(int id) {
    for (const Stage& s : kStages)
        if (s.id == id) return &s;
    return nullptr;
}

std::string n(int v) {
    return std::to_string(v);
}

// A missing or non-numeric value becomes 0, which matches no stage and asks for no runs.
int number(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// Escapes quotes and backslashes only. UTF-8 names pass through whole, as no byte of a multi-byte
// character equals either of them.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// One side's army: a general's own figure and three soldier units in a column of the grid.
struct Army {
    std::string name;
    int generalId;
    int level;
    int soldierId;
    // The army's units take four ids in a row from here. rounds() tells units apart by id alone,
    // so the ranges of two armies must not overlap; the samples start at 1001, 1101, 2001 and
    // 2101.
    int firstUnit;
    int column;
    int facing;
    int slot;
};

const int kUnits = 4;
const int kUnitHp = 100;
const int kGeneralHp = 300;

std::string armyEntry(const Army& a) {
    std::string units;
    for (int i = 0; i < kUnits; ++i) {
        if (i) units += ':';
        // For "atk1" the first two units read "0|1001,1&3,1,1,1:1|1002,2&3,0,1,1": index, id, row
        // and column, then a flag that is 1 for the general's figure alone.
        units += n(i) + "|" + n(a.firstUnit + i) + "," + n(i + 1) + "&" + n(a.column) + "," +
                 (i == 0 ? "1" : "0") + "," + n(a.facing) + ",1";
    }
    return "[" + quoted(a.name) + "," + n(a.generalId) + "," + n(a.level) + "," + n(kGeneralHp) + "," +
           n(kGeneralHp) + ",0,0,0," + n(a.soldierId) + ",\"0\",\"0\",\"0\",0,100," + quoted(units) + "," +
           n(a.slot) + "," + n(kUnitHp) + "]";
}

// Rounds in which the winners' units strike the losers' until every losing unit has fallen.
std::string rounds(const std::vector<Army>& winners, const std::vector<Army>& losers) {
    // Units are struck in this order: each army's general with 300 points, then its three units
    // with 100 each, 1200 for two armies.
    std::vector<int> targets;
    std::map<int, int> hp;
    for (const Army& a : losers)
        for (int i = 0; i < kUnits; ++i) {
            targets.push_back(a.firstUnit + i);
            hp[a.firstUnit + i] = i == 0 ? kGeneralHp : kUnitHp;
        }
    std::vector<int> strikers;
    for (const Army& a : winners)
        for (int i = 0; i < kUnits; ++i)
            strikers.push_back(a.firstUnit + i);
    std::string text;
    int round = 0;
    // The limit ends the loop even if the figures are changed so that some unit still stands.
    while (round < 20) {
        bool anyLeft = false;
        for (int t : targets)
            anyLeft = anyLeft || hp[t] > 0;
        if (!anyLeft) break;
        ++round;
        std::string entry = "[[]";
        std::size_t next = 0;
        // With eight strikers, round 1 fells the general with five hits and the first unit with
        // two, and leaves the second unit 40. Round 2 finishes that army and the other general,
        // and round 3 needs six strikers for the last three units.
        for (int striker : strikers) {
            // next is kept from striker to striker, so all of them hit the same unit until it
            // falls and then move on.
            while (next < targets.size() && hp[targets[next]] <= 0)
                ++next;
            if (next >= targets.size()) break;
            const int target = targets[next];
            // The hit is cut to what is left, so a unit with 40 loses 40 and never drops below 0.
            const int damage = std::min(hp[target], 60);
            hp[target] -= damage;
            entry += ",\"a|" + n(striker) + ":f|1&5," + n(target) + "&1&-" + n(damage) + "&0&0\"";
        }
        // Each round closes with a figure per side, capped at 100: round 3 writes 60 for the
        // winners and 30 for the losers. front() needs both lists to be non-empty.
        entry += ",\"a|0:b|" + winners.front().name + "&" + n(std::min(100, round * 20)) + "," +
                 losers.front().name + "&" + n(std::min(100, round * 10)) + "\"]";
        text += (text.empty() ? "" : ",") + entry;
    }
    return "[" + text + "]";
}

std::string campaignReport(const Stage& stage, const std::string& roleName, bool won, int action) {
    std::vector<Army> atk = {{"atk1", 1, 10, 1, 1001, 3, 1, 1}, {"atk2", 2, 8, 2, 1101, 2, 1, 2}};
    std::vector<Army> dfd = {{"dfd1", 1, 5, 1, 2001, 10, 2, 1}, {"dfd2", 2, 12, 2, 2101, 11, 2, 2}};
    std::string atkText = "[", dfdText = "[";
    for (std::size_t i = 0; i < atk.size(); ++i)
        atkText += (i ? "," : "") + armyEntry(atk[i]);
    for (std::size_t i = 0; i < dfd.size(); ++i)
        dfdText += (i ? "," : "") + armyEntry(dfd[i]);
    atkText += "]";
    dfdText += "]";
    // The object stays open here; both branches below append members, and the closing brace comes
    // with the return. A win has a list under "reward", a loss the text "0".
    std::string report = "{\"atk_name\":" + quoted(roleName) +
                         ",\"dfd_name\":\"黄巾贼\",\"bg_id\":" + n(stage.bg) + ",\"atk_army\":" + atkText +
                         ",\"dfd_army\":" + dfdText +
                         ",\"report\":" + (won ? rounds(atk, dfd) : rounds(dfd, atk)) +
                         ",\"result\":{\"atk\":" + (won ? "1" : "2") + "},\"action\":" + n(action);
    if (won) {
        report +=
            ",\"star\":3,\"get_prestige\":10,\"reward\":[[1,5001," + n(stage.coin) +
            "],[3,3001,1]],\"add_exp\":[{\"g_id\":1,\"exp\":30},{\"g_id\":2,\"exp\":25}]"
            ",\"result_army\":{\"atk\":[{\"id\":1,\"g_id\":1,\"g_dead\":0,\"g_hp\":300,\"kill\":120,"
            "\"lose\":20,\"num\":300},{\"id\":2,\"g_id\":2,\"g_dead\":0,\"g_hp\":300,\"kill\":80,\"lose\":35,"
            "\"num\":300}]}";
    } else {
        report +=
            ",\"star\":0,\"get_prestige\":0,\"reward\":\"0\",\"add_exp\":[]"
            ",\"result_army\":{\"atk\":[{\"id\":1,\"g_id\":1,\"g_dead\":1,\"g_hp\":0,\"kill\":40,"
            "\"lose\":300,\"num\":300},{\"id\":2,\"g_id\":2,\"g_dead\":1,\"g_hp\":0,\"kill\":30,\"lose\":300,"
            "\"num\":300}]}";
    }
    return report + "}";
}

} // namespace

int DemoCampaign::lastStage(int roleId) const {
    // Looking the role up with find() keeps this const and, unlike state(), adds no record for a
    // role that has not fought.
    auto it = m_states.find(roleId);
    return it == m_states.end() ? 0 : it->second.lastStage;
}

std::optional<GameReply> DemoCampaign::answer(const std::string& route,
                                              const std::map<std::string, std::string>& form, int roleId,
                                              const std::string& roleName, int& action) {
    if (route == "war/campaign") {
        const Stage* stage = findStage(number(form, "s_id"));
        if (!stage) return GameReply::stateError("report_msg_2");
        // Both refusals come before any change, so they cost no action points and do not count as
        // a fight.
        if (action < kActionPerFight) return GameReply::stateError("report_msg_17");
        DemoCampaignState& s = m_states[roleId];
        // The count is read before it is raised: the first fight at 102 sees 0 and is lost, the
        // second sees 1 and is won.
        const bool won = !(stage->id == 102 && s.fights[stage->id] == 0);
        ++s.fights[stage->id];
        // A lost fight costs points too, and the report carries what remains after the charge.
        action -= kActionPerFight;
        if (won) {
            // Only the next stage moves the frontier on.
            const Stage* last = findStage(s.lastStage);
            // With 103 cleared, at index 2, next is 3 and only a win at 201 moves progress on.
            // With nothing cleared next is 0; after 301 it is 6, which the size check below stops.
            const std::size_t next = last ? static_cast<std::size_t>(last - kStages) + 1 : 0;
            if (next < std::size(kStages) && kStages[next].id == stage->id) s.lastStage = stage->id;
        }
        return ok("\"war|campaign\":" + campaignReport(*stage, roleName, won, action));
    }
    if (route == "war/commonRaid") {
        const Stage* stage = findStage(number(form, "s_id"));
        if (!stage) return GameReply::stateError("report_msg_2");
        const int asked = std::max(0, number(form, "num"));
        DemoCampaignState& s = m_states[roleId];
        const Stage* last = findStage(s.lastStage);
        // Both pointers lead into kStages, so the comparison goes by place in the chain: with 103
        // as the last stage, 101 to 103 can be swept.
        const bool cleared = last && stage <= last;
        // With 12 points and 4 runs asked for, 12 / 5 allows 2 runs; the status is 2 and 2 points
        // are left.
        int runs = cleared ? std::min(asked, action / kActionPerFight) : 0;
        // 2: the action points ran out before the runs asked for; 3: the stage is not cleared.
        const int status = !cleared ? 3 : runs < asked ? 2 : 1;
        action -= runs * kActionPerFight;
        std::string rewards;
        for (int run = 1; run <= runs; ++run) {
            // At stage 101 run 1 gives [1,5001,250],[13,1,5] and run 2 gives
            // [1,5001,250],[3,5001,1].
            std::string items = "[1,5001," + n(stage->coin / 2) + "]";
            if (run % 2 == 1) items += ",[13,1,5]";
            // A prop that shares the coin's id: summed apart from the coin.
            if (run % 2 == 0) items += ",[3,5001,1]";
            rewards += (rewards.empty() ? "" : ",") + std::string("\"") + n(run) + "\":[" + items + "]";
        }
        return ok("\"war|commonraid\":{\"war_num\":" + n(runs) + ",\"status\":" + n(status) +
                  ",\"action\":" + n(action) + ",\"reward\":{" + rewards +
                  "},\"add_exp\":[{\"g_id\":1,\"exp\":20},{\"g_id\":2,\"exp\":15}]}");
    }
    return std::nullopt;
}

} // namespace devserver
