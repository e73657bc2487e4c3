// The elite and invasion answers. Battle reports are the demo duel's report, which the attacker
// wins, with the stage's rewards added.
#include "DemoElite.h"

#include "DemoBattle.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

// The fixed data of a stage, the same for every role; what a role has used or bought is kept apart
// in its Elite entries.
struct EliteStage {
    int id;
    int level;
    int freeNum;
};

// The elite stages of the sample sheet, by difficulty; three free attempts each.
const EliteStage kElites[] = {{1101, 1, 3}, {1102, 1, 3}, {1201, 1, 3}, {1203, 1, 3}, {1205, 1, 3}};
// Waves count on from kNoWave, so 1001 is the first and 1030 the thirtieth and last.
constexpr int kLastWave = 1030;
constexpr int kBuyPrice = 10;

// Null means the id is no elite stage, which answer() uses to tell an elite fight from an ordinary
// one. The pointer leads into the static table and stays valid.
const EliteStage* findElite(int id) {
    for (const EliteStage& s : kElites)
        if (s.id == id) return &s;
    return nullptr;
}

std::string n(long v) {
    return std::to_string(v);
}

int number(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// One fighter as the latest list and the ranking both show it; the name is inserted unescaped.
std::string rankEntry(int uid, const std::string& name, int top, long time) {
    return "{\"uid\":" + n(uid) + ",\"name\":\"" + name + "\",\"top_num\":" + n(top) +
           ",\"top_time\":" + n(time) + "}";
}

// The report with rewards of a won fight.
std::string wonReport(const std::string& roleName, const std::string& enemy, int stageId,
                      const std::string& reward) {
    std::string report = DemoBattle::report(roleName, enemy, true, stageId);
    // Drops the closing brace so that the reward members can be appended; the last literal closes
    // the object again. The report must therefore end in its brace.
    report.pop_back();
    return report + ",\"reward\":" + reward + ",\"add_exp\":[{\"g_id\":1,\"exp\":40}]}";
}

} // namespace

// The only way to a role's record, so the sample attempts are in place before any route reads
// them. The seeded flag keeps later calls from resetting attempts used since. With three free
// attempts, stage 1101 starts with none left and 1201 with two.
DemoElite::Role& DemoElite::role(int roleId) {
    Role& r = m_roles[roleId];
    if (!r.seeded) {
        r.seeded = true;
        // One stage fought out today, one half used: the panel shows both colours.
        r.elites[1101].used = 3;
        r.elites[1201].used = 1;
    }
    return r;
}

std::optional<GameReply> DemoElite::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           const std::string& roleName, int roleGold, DemoItems& items) {
    if (route == "war/campaign") {
        const EliteStage* stage = findElite(number(form, "s_id"));
        // An id outside the table is not refused but left unanswered, so the caller can still
        // treat it as an ordinary campaign fight.
        if (!stage) return std::nullopt;
        Elite& e = role(roleId).elites[stage->id];
        // Attempts left are free plus added minus used. Stage 1101 starts at 3 + 0 - 3 = 0 and is
        // refused; one purchase makes it 3 + 1 - 3 = 1, enough for one more fight.
        if (stage->freeNum + e.added - e.used <= 0) return GameReply::stateError("report_msg_35");
        ++e.used;
        return ok("\"war|campaign\":" + wonReport(roleName, "精英", stage->id, "[[3,3002,1]]"));
    }
    if (route == "pve/getEliteStage") {
        const int level = number(form, "lv");
        Role& r = role(roleId);
        std::string stages;
        // Walks the sheet rather than the role's entries, so stages never fought are listed too;
        // the lookup creates them with zero counts. The score is derived from the id: 1102 gives 2
        // and 1203 gives 3.
        for (const EliteStage& s : kElites) {
            if (s.level != level) continue;
            const Elite& e = r.elites[s.id];
            stages += (stages.empty() ? "" : ",") + std::string("{\"s_id\":") + n(s.id) +
                      ",\"war_num\":" + n(e.used) + ",\"add_num\":" + n(e.added) +
                      ",\"buy_num\":" + n(e.bought) + ",\"score\":" + n(s.id % 4) + "}";
        }
        return ok("\"pve|getelitestage\":{\"stage\":[" + stages + "]}");
    }
    if (route == "pve/buyElite") {
        const EliteStage* stage = findElite(number(form, "s_id"));
        if (!stage) return ok("\"pve|buyelite\":{\"is_ok\":0}");
        Elite& e = role(roleId).elites[stage->id];
        std::string depot;
        // The price rises with each purchase of the same stage: 10, then 20, then 30. The counters
        // go up only after spend() has succeeded, so a failed purchase leaves the attempts and the
        // next price as they were.
        if (!items.spend(roleId, roleGold, 5002, kBuyPrice * (e.bought + 1), depot))
            return ok("\"pve|buyelite\":{\"is_ok\":0}");
        // The two counters serve different sums: added extends the attempts left, bought sets the
        // next price.
        ++e.added;
        ++e.bought;
        return ok("\"pve|buyelite\":{\"is_ok\":1}," + depot);
    }
    if (route == "barbarians/getUserInvade") {
        Role& r = role(roleId);
        // Ranked second behind Ann while the top wave is below hers.
        const int annWave = kNoWave + 5;
        // Read from left to right: no wave passed gives -1, wave 1005 or higher gives 1, anything
        // between gives 2. A new role stands at 1002 and is second; drawing level at 1005 already
        // makes it first.
        const int rank = r.topWave == kNoWave ? -1 : r.topWave >= annWave ? 1 : 2;
        return ok("\"barbarians|getuserinvade\":{\"userInvade\":{\"uid\":" + n(roleId) +
                  ",\"top_num\":" + n(r.topWave) + ",\"top_time\":" + n(r.topTime) +
                  ",\"use_retry_num\":" + n(r.invadeUsed) + ",\"use_retry_time\":" + n(kDemoTime) +
                  ",\"get_reward_time\":0,\"is_get\":" + (r.rewardTaken ? "0" : "1") + ",\"rank\":" +
                  n(rank) + "},\"latest\":[" + rankEntry(roleId, roleName, r.topWave, r.topTime) + "," +
                  rankEntry(501, "Ann", annWave, kDemoTime - 600) + "," +
                  rankEntry(502, "Bo", kNoWave + 1, kDemoTime - 86400) + "]}");
    }
    if (route == "barbarians/invade") {
        Role& r = role(roleId);
        const int wave = number(form, "s_id");
        // Waves can be neither skipped nor repeated: from 1002 only 1003 is accepted. This test
        // comes before the one for attempts, so a wrong wave gets its own message even when the
        // attempts are used up.
        if (wave != r.topWave + 1 || wave > kLastWave) return GameReply::stateError("report_msg_2");
        if (r.invadeUsed >= kDailyInvade) return GameReply::stateError("report_msg_35");
        // Four attempts a role: a new one can go from 1002 to 1006, and the fifth fight is
        // refused.
        ++r.invadeUsed;
        r.topWave = wave;
        r.topTime = kDemoTime;
        return ok("\"barbarians|invade\":" + wonReport(roleName, "蛮族", wave, "[[1,5001,1000]]"));
    }
    if (route == "barbarians/invadeRank") {
        Role& r = role(roleId);
        return ok("\"barbarians|invaderank\":{\"list\":[" +
                  rankEntry(501, "Ann", kNoWave + 5, kDemoTime - 600) + "," +
                  rankEntry(roleId, roleName, r.topWave, r.topTime) + "," +
                  rankEntry(502, "Bo", kNoWave + 1, kDemoTime - 86400) + "]}");
    }
    if (route == "barbarians/doGetInvadeRank") {
        Role& r = role(roleId);
        if (r.rewardTaken) return GameReply::stateError("report_msg_36");
        // Set before the grants, so a repeated claim stops at the test above;
        // barbarians/getUserInvade then answers is_get 0.
        r.rewardTaken = true;
        // Each grant returns the reply members it changed, and either text may be empty, so the
        // comma is added only between two non-empty parts. The amounts must match the reward list
        // in the reply.
        std::string changed = items.grant(roleId, roleGold, 1, 5001, 1000);
        const std::string bag = items.grant(roleId, roleGold, 3, 3002, 1);
        if (!bag.empty()) changed += (changed.empty() ? "" : ",") + bag;
        return ok(
            "\"barbarians|dogetinvaderank\":{\"reward\":[[1,5001,1000],[3,3002,1]],\"get_prestige\":50}" +
            (changed.empty() ? std::string() : "," + changed));
    }
    return std::nullopt;
}

} // namespace devserver
