/*
 * Answers the routes under "tactical/" with JSON built from a role's altar state. Worshipping pays
 * first, then draws a tactic from a fixed cycle into the role's row and lights the altar that sets
 * the next price. Collecting moves tactics from the row into the army's store, selling removes
 * them, and a swap trades props for a tactic directly. An empty result means the route is not
 * handled here.
 */
#include "DemoAltar.h"

#include <cstdlib>

namespace devserver {

namespace {

// Passed to DemoItems::spend to choose what is charged: kCoin for ordinary worship, kMoney for
// gold worship.
constexpr int kCoin = 5001;
constexpr int kMoney = 5002;

// A missing or non-numeric field reads as 0, which leaves flags off and makes pos match nothing,
// since positions start at 1.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string n(long v) {
    return std::to_string(v);
}

// The members must be encoded already and not empty, because a comma is put in front of them.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

std::string list(const std::vector<int>& values) {
    std::string out;
    for (int v : values)
        out += (out.empty() ? "" : ",") + n(v);
    return "[" + out + "]";
}

// What the demo's altar gives, in turn: the tactic and the altar lit afterwards.
const std::pair<int, int> kCycle[] = {{6, 2}, {3, 3}, {10001, 1}, {5, 4}, {2, 1}, {7, 5}, {6, 1}};
// The swap's officer rank and props by tactic, as in the sample sheet.
struct SwapNeed {
    // The least officer value that may swap; an equal one is enough.
    int officer;
    int prop;
};
// Tactic 5 needs officer 2 and 3 props, while tactic 7 needs neither. Tactics not listed cannot be
// swapped for.
const std::map<int, SwapNeed> kSwaps = {{5, {2, 3}}, {7, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}};

} // namespace

// An id outside the table, such as the drawn 10001, has quality 0.
int DemoAltar::qualityOf(int tacticId) {
    static const std::map<int, int> kQualities = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, 2}, {7, 4}};
    auto it = kQualities.find(tacticId);
    return it == kQualities.end() ? 0 : it->second;
}

int DemoAltar::studyCost(int quality) {
    static const std::map<int, int> kCosts = {{1, 1000}, {2, 3000}, {3, 20}, {4, 8000}, {5, 300}};
    auto it = kCosts.find(quality);
    return it == kCosts.end() ? 0 : it->second;
}

// Deterministic: next walks the cycle and wraps round, so with next at 0 the first draw gives
// tactic 6 and lights altar 2, and the eighth gives the same again. It overwrites s.quality, so
// the price of the current worship must be taken before the call.
std::pair<int, int> DemoAltar::draw(DemoAltarState& s) {
    const std::size_t count = sizeof(kCycle) / sizeof(kCycle[0]);
    const auto result = kCycle[static_cast<std::size_t>(s.next) % count];
    ++s.next;
    s.quality = result.second;
    return result;
}

std::string DemoAltar::studyMember(const DemoAltarState& s) const {
    return "\"tactical|getstudy\":{\"prop\":" + n(s.prop) + ",\"quality\":" + n(s.quality) +
           ",\"max_gold_num\":" + n(s.maxGold) + ",\"gold_num\":" + n(s.goldNum) +
           ",\"study_num\":" + n(s.studyNum) + ",\"tactical\":" + list(s.row) + "}";
}

// Attribute and up_exp follow from the level: level 3 gives "1:60" and 300.
std::string DemoAltar::tacticEntry(int id, const DemoArmyTactic& t) {
    return "{\"id\":" + n(id) + ",\"t_id\":" + n(t.t_id) + ",\"lv\":" + n(t.lv) +
           ",\"exp\":0,\"up_exp\":" + n(t.lv * 100) +
           ",\"status\":0,\"g_id\":0,\"attribute\":\"1:" + n(20 * t.lv) + "\"}";
}

std::optional<GameReply> DemoAltar::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           int officer, DemoArmy& army, DemoItems& items, int roleGold) {
    if (route.rfind("tactical/", 0) != 0) return std::nullopt;
    DemoAltarState& s = state(roleId);
    if (route == "tactical/getStudy") return ok(studyMember(s));
    // Pays one worship at the lit altar: free while the day's free ones last, else its coin.
    std::string depot;
    // The callers raise studyNum themselves after a successful payment. The local text keeps a
    // refused payment late in a batch from touching depot, which then still holds the last
    // successful change. Free worships leave depot empty, and withDepot adds nothing.
    auto pay = [&]() {
        if (s.studyNum < kFreeStudies) return true;
        std::string changed;
        if (!items.spend(roleId, roleGold, kCoin, studyCost(s.quality), changed)) return false;
        depot = changed;
        return true;
    };
    auto withDepot = [&](const std::string& member) {
        return ok(depot.empty() ? member : member + "," + depot);
    };
    if (route == "tactical/doStudy") {
        if (!pay()) return GameReply::stateError("tactical_coin_short");
        const auto [tId, quality] = draw(s);
        ++s.studyNum;
        if (tId != 0) s.row.push_back(tId);
        return withDepot("\"tactical|dostudy\":{\"t_id\":" + n(tId) + ",\"quality\":" + n(quality) + "}");
    }
    // Has its own daily counter and does not use up free worships, but its draw still moves the
    // cycle and the lit altar.
    if (route == "tactical/doGoldStudy") {
        if (s.goldNum >= s.maxGold) return GameReply::stateError("tactical_gold_out");
        if (!items.spend(roleId, roleGold, kMoney, kGoldCost, depot))
            return GameReply::stateError("tactical_gold_short");
        ++s.goldNum;
        const auto [tId, quality] = draw(s);
        s.row.push_back(tId);
        return withDepot("\"tactical|dogoldstudy\":{\"t_id\":" + n(tId) + ",\"quality\":" + n(quality) +
                         ",\"gold_num\":" + n(s.goldNum) + "}");
    }
    if (route == "tactical/doBatchStudy") {
        // The series stops at the first worship the role cannot pay.
        std::string steps;
        // The step bound is tested before pay, so nothing is charged after the last step. Each
        // step pays at the altar lit by the draw before it. With next at 0, two steps give
        // [1,6,2],[2,3,3]: step, tactic, altar lit.
        for (int i = 0; i < kBatchSteps && pay(); ++i) {
            const auto [tId, quality] = draw(s);
            ++s.studyNum;
            s.row.push_back(tId);
            steps += (steps.empty() ? "" : ",") + std::string("[") + n(i + 1) + "," + n(tId) + "," +
                     n(quality) + "]";
        }
        if (steps.empty()) return GameReply::stateError("tactical_coin_short");
        return withDepot("\"tactical|dobatchstudy\":{\"info\":[" + steps + "]}");
    }
    // Collecting and selling share one walk over the row and differ in what they take and in the
    // reply.
    const bool collecting = route == "tactical/doGet";
    if (collecting || route == "tactical/doResetTemp") {
        const int pos = intOf(form, "pos");
        const bool all = intOf(form, "all") == 1;
        const bool merging = collecting && intOf(form, "is_merge") == 1;
        std::vector<int> taken, left;
        std::string entries;
        DemoArmyState& a = army.army(roleId);
        for (std::size_t i = 0; i < s.row.size(); ++i) {
            const int id = s.row[i];
            const bool keeper = qualityOf(id) > kSellQuality;
            // With all set, collecting takes the tactics above kSellQuality and selling takes the
            // others; pos is then ignored. Otherwise just the entry at the 1-based pos is taken,
            // whatever its quality: pos 2 of 6, 3, 5 takes the 3.
            bool take = all ? (collecting ? keeper : !keeper) : static_cast<int>(i) + 1 == pos;
            // This entry cannot be collected, even by position, and stays in the row.
            if (collecting && id == 10001) take = false;
            if (!take) {
                left.push_back(id);
                continue;
            }
            taken.push_back(static_cast<int>(i) + 1);
            if (collecting) {
                // Merging feeds a drawn tactic to a stored one of its kind, one level up to the top.
                int tacticId = 0;
                // Tactics stored earlier in the same request can be merged into as well, so of two
                // equal draws the second may raise the first.
                if (merging) {
                    for (auto& [heldId, held] : a.tactics)
                        if (held.t_id == id && held.g_id == 0 && held.lv < kTopLevel) {
                            tacticId = heldId;
                            ++held.lv;
                            break;
                        }
                }
                if (tacticId == 0) {
                    // doSwap draws on the same counter, so the two do not hand out the same id.
                    tacticId = ++s.nextTacticId;
                    a.tactics[tacticId] = {id, 1, 0};
                }
                entries += (entries.empty() ? "" : ",") + tacticEntry(tacticId, a.tactics[tacticId]);
            }
        }
        if (taken.empty())
            return GameReply::stateError(collecting ? "tactical_get_none" : "tactical_sell_none");
        // The reported positions refer to the row as it was before this replacement.
        s.row = left;
        const std::string member = collecting ? "tactical|doget" : "tactical|doresettemp";
        std::string reply = "\"" + member + "\":{\"use_pos\":" + list(taken) + "}";
        if (collecting)
            reply += ",\"Tactical|upItemsInfo\":{\"is_new\":0,\"info\":[" + entries + "],\"del\":[]}";
        return ok(reply);
    }
    if (route == "tactical/doSwap") {
        const int id = intOf(form, "id");
        auto need = kSwaps.find(id);
        if (need == kSwaps.end()) return GameReply::stateError("tactical_no_swap");
        // Both needs are checked before any props are taken, so a refused swap costs nothing.
        if (officer < need->second.officer || s.prop < need->second.prop)
            return GameReply::stateError("tactical_swap_short");
        s.prop -= need->second.prop;
        DemoArmyState& a = army.army(roleId);
        const int tacticId = ++s.nextTacticId;
        a.tactics[tacticId] = {id, 1, 0};
        return ok("\"tactical|doswap\":{\"is_ok\":1},\"Tactical|upItemsInfo\":{\"is_new\":0,\"info\":[" +
                  tacticEntry(tacticId, a.tactics[tacticId]) + "],\"del\":[]}");
    }
    return std::nullopt;
}

} // namespace devserver
