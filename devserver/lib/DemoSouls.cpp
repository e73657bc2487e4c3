/*
 * Changes a role's tactics for four routes: wear, take off, merge two and merge all. answer checks
 * the request, edits the army state in place, then builds one reply from the changed state, so the
 * blocks show the result. Which general wears a tactic is stored on the tactic, as g_id and pos; a
 * g_id of 0 means it is free. Refusals return before anything has changed.
 */
#include "DemoSouls.h"

#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string n(long v) {
    return std::to_string(v);
}

} // namespace

// Derived values follow the level: level 3 gives up_exp 300 and attribute "1:60". Deleted ids are
// written as quoted strings, unlike the numeric ids in info.
std::string DemoSouls::tacticsBlock(const DemoArmyState& a, const std::vector<int>& deleted) {
    std::string info;
    for (const auto& [id, t] : a.tactics) {
        info += (info.empty() ? "" : ",") + std::string("{\"id\":") + n(id) + ",\"t_id\":" + n(t.t_id) +
                ",\"lv\":" + n(t.lv) + ",\"exp\":0,\"up_exp\":" + n(t.lv * 100) +
                ",\"status\":" + n(t.g_id ? 1 : 0) + ",\"g_id\":" + n(t.g_id) +
                ",\"attribute\":\"1:" + n(20 * t.lv) + "\"}";
    }
    std::string del;
    for (int id : deleted)
        del += (del.empty() ? "\"" : ",\"") + n(id) + "\"";
    return "\"Tactical|upItemsInfo\":{\"is_new\":1,\"info\":[" + info + "],\"del\":[" + del + "]}";
}

std::optional<GameReply> DemoSouls::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           DemoArmy& army) {
    const bool use = route == "package/doUseTactical", unuse = route == "package/doUnuseTactical";
    const bool merge = route == "tactical/doMerge", mergeAll = route == "tactical/doMergeAll";
    // Leaves before the army is fetched, so foreign routes do not touch it.
    if (!use && !unuse && !merge && !mergeAll) return std::nullopt;
    DemoArmyState& a = army.army(roleId);
    std::vector<int> generals, deleted;
    std::string member;
    if (use || unuse) {
        const int gId = intOf(form, "g_id"), pos = intOf(form, "t_pos");
        if (!a.generals.count(gId)) return GameReply::stateError("general_no");
        if (use) {
            auto t = a.tactics.find(intOf(form, "id"));
            // Refuses an unknown tactic, one already worn, and a slot outside 1 to 6.
            if (t == a.tactics.end() || t->second.g_id != 0 || pos < 1 || pos > 6)
                return GameReply::stateError("tactical_no");
            // A worn tactic with pos 0 counts as being in slot 1, so it blocks that slot.
            for (const auto& [id, worn] : a.tactics)
                if (worn.g_id == gId && (worn.pos ? worn.pos : 1) == pos)
                    return GameReply::stateError("tactical_slot_full");
            t->second.g_id = gId;
            t->second.pos = pos;
            member = "package|dousetactical";
        } else {
            for (auto& [id, worn] : a.tactics) {
                // A pos of 0, or none sent, takes off all the general's tactics; otherwise only
                // the matching slot, with a stored 0 again read as 1.
                if (worn.g_id != gId || (pos != 0 && (worn.pos ? worn.pos : 1) != pos)) continue;
                worn.g_id = 0;
                worn.pos = 0;
            }
            member = "package|dounusetactical";
        }
        generals.push_back(gId);
    } else if (merge) {
        auto keep = a.tactics.find(intOf(form, "id"));
        auto eaten = a.tactics.find(intOf(form, "e_id"));
        // Merging a tactic with itself must be refused, as the erase below would remove the one
        // just raised.
        if (keep == a.tactics.end() || eaten == a.tactics.end() || keep == eaten)
            return GameReply::stateError("tactical_no");
        ++keep->second.lv;
        // The id is saved before the erase, which makes eaten invalid; keep stays valid.
        deleted.push_back(eaten->first);
        a.tactics.erase(eaten);
        member = "tactical|domerge";
    } else {
        // Every stored tactic goes into the first stored one.
        int keeper = 0;
        // The map runs by ascending id, so the lowest free id is kept and worn ones are passed
        // over. With free ids 3, 5 and 8 and id 3 at level 2, id 3 ends at level 4. A keeper of 0
        // means none yet, so ids must not be 0.
        for (auto it = a.tactics.begin(); it != a.tactics.end();) {
            if (it->second.g_id != 0) {
                ++it;
            } else if (!keeper) {
                keeper = it->first;
                ++it;
            } else {
                ++a.tactics[keeper].lv;
                deleted.push_back(it->first);
                it = a.tactics.erase(it);
            }
        }
        member = "tactical|domergeall";
    }
    std::string reply = "{\"state\":\"1\",\"" + member + "\":{\"is_ok\":1}," + tacticsBlock(a, deleted);
    if (!generals.empty()) reply += "," + army.generalsBlock(a, generals, {});
    return GameReply::json(reply + "}");
}

} // namespace devserver
