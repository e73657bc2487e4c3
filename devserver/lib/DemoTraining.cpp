// The demo world's training answers. A refused command answers "is_ok" 0 and changes nothing.
#include "DemoTraining.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

int number(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string refused(const char* member) {
    return std::string("\"") + member + "\":{\"is_ok\":0}";
}

std::string n(long v) {
    return std::to_string(v);
}

constexpr int kMoney = 5002;

// The game's prices in gold: the next position with n records, a level-up from lv, and the day's
// gold training number `nth` with `occupied` trainees.
int positionPrice(long records) {
    return static_cast<int>(200 * std::max(0L, records - 4) + 100 * (records + std::max(0L, records - 3)) -
                            100);
}
int levelPrice(int lv) {
    return 200 * lv;
}
int goldTrainingPrice(int nth, int occupied) {
    const double gold = std::trunc(nth * 16.66 * std::min(occupied, 3));
    return static_cast<int>(std::clamp(gold, 0.0, 500.0));
}

} // namespace

std::map<int, DemoTrainPos>& DemoTraining::positions(int roleId, long serverTime) {
    auto it = m_positions.find(roleId);
    if (it != m_positions.end()) return it->second;
    std::map<int, DemoTrainPos>& p = m_positions[roleId];
    p[1] = {1, 1, 0, serverTime - 600, 120};
    p[2] = {1, 0, 0, 0, 0};
    return p;
}

int DemoTraining::accumulated(const DemoTrainPos& p, long serverTime) {
    const long minutes = std::max(0L, (serverTime - p.startTime) / 60);
    const long limit = std::max(0L, static_cast<long>(kMinuteLimit - p.trainTime));
    return p.gotExp + static_cast<int>(246L * p.lv * std::min(minutes, limit));
}

std::optional<GameReply> DemoTraining::answer(const std::string& route,
                                              const std::map<std::string, std::string>& form, int roleId,
                                              long serverTime, DemoArmy& army, DemoItems& items,
                                              int roleGold) {
    static const char* const kRoutes[] = {
        "general/getTrainInfo", "general/doAddTrainNum",  "general/doOverTrain", "general/doStartTrain",
        "general/doTrain",      "general/doUpLvTrainPos", "general/doGetExp"};
    if (std::find(std::begin(kRoutes), std::end(kRoutes), route) == std::end(kRoutes)) return std::nullopt;
    std::map<int, DemoTrainPos>& p = positions(roleId, serverTime);
    DemoArmyState& a = army.army(roleId);
    auto bank = [&](DemoTrainPos& at) {
        const int exp = accumulated(at, serverTime);
        auto g = a.generals.find(at.gId);
        if (g != a.generals.end()) g->second.exp += exp;
        at.gotExp = 0;
        at.trainTime = 0;
        at.startTime = serverTime;
        return exp;
    };
    auto roster = [&](int gId) { return army.generalsBlock(a, std::vector<int>{gId}, {}); };
    // Takes the price from the depot's gold; depot gets the changed block (nothing for a free step).
    std::string depot;
    auto pay = [&](int price) {
        if (price <= 0) return true;
        return items.spend(roleId, roleGold, kMoney, price, depot);
    };
    auto paid = [&](const std::string& member) { return ok(depot.empty() ? member : member + "," + depot); };

    if (route == "general/getTrainInfo") {
        std::string info;
        for (const auto& [pos, at] : p)
            info += (info.empty() ? "" : ",") + std::string("{\"pos\":") + n(pos) + ",\"lv\":" + n(at.lv) +
                    ",\"g_id\":" + n(at.gId) + ",\"train_time\":" + n(at.trainTime) +
                    ",\"train_start_time\":" + n(at.startTime) + ",\"get_exp\":" + n(at.gotExp) + "}";
        return ok("\"general|gettraininfo\":{\"pos_info\":[" + info + "]}");
    }
    if (route == "general/doAddTrainNum") {
        const int next = static_cast<int>(p.size()) + 1;
        if (next > kPositions || !pay(positionPrice(static_cast<long>(p.size()))))
            return ok(refused("general|doaddtrainnum"));
        p[next] = {1, 0, 0, 0, 0};
        return paid("\"general|doaddtrainnum\":{\"is_ok\":1}");
    }
    if (route == "general/doUpLvTrainPos") {
        auto at = p.find(number(form, "pos"));
        if (at == p.end() || !pay(levelPrice(at->second.lv))) return ok(refused("general|douplvtrainpos"));
        ++at->second.lv;
        return paid("\"general|douplvtrainpos\":{\"is_ok\":1}");
    }
    const int gId = number(form, "g_id");
    if (route == "general/doStartTrain") {
        auto at = p.find(number(form, "pos"));
        if (at == p.end() || !a.generals.count(gId)) return ok(refused("general|dostarttrain"));
        for (auto& [pos, other] : p)
            if (other.gId == gId) other = {other.lv, 0, 0, 0, 0};
        int exp = 0;
        if (at->second.gId != 0) exp = bank(at->second);
        at->second = {at->second.lv, gId, 0, serverTime, 0};
        return ok("\"general|dostarttrain\":{\"g_id\":" + n(gId) + ",\"get_exp\":" + n(exp) + "}," +
                  roster(gId));
    }
    if (route == "general/doOverTrain") {
        for (auto& [pos, at] : p) {
            if (at.gId != gId || gId == 0) continue;
            const int exp = bank(at);
            at = {at.lv, 0, 0, 0, 0};
            return ok("\"general|doovertrain\":{\"g_id\":" + n(gId) + ",\"get_exp\":" + n(exp) + "}," +
                      roster(gId));
        }
        return ok(refused("general|doovertrain"));
    }
    if (route == "general/doGetExp") {
        const int pos = number(form, "pos");
        auto at = p.find(pos);
        if (at == p.end() || at->second.gId == 0) return ok(refused("general|dogetexp"));
        const int who = at->second.gId;
        const int exp = bank(at->second);
        return ok("\"general|dogetexp\":{\"pos\":" + n(pos) + ",\"get_exp\":" + n(exp) + "}," + roster(who));
    }
    // general/doTrain: every occupied position's general gains at once, gold four times coin.
    const bool gold = number(form, "type") == 1;
    const int gain = gold ? 2000 : 500;
    if (gold) {
        int occupied = 0;
        for (const auto& [pos, at] : p)
            if (at.gId != 0 && a.generals.count(at.gId)) ++occupied;
        std::pair<long, int>& used = m_goldTrains[roleId];
        if (used.first != serverTime / 86400) used = {serverTime / 86400, 0};
        if (!pay(goldTrainingPrice(used.second + 1, occupied))) return ok(refused("general|dotrain"));
        ++used.second;
    }
    std::vector<int> trained;
    for (auto& [pos, at] : p) {
        auto g = a.generals.find(at.gId);
        if (at.gId == 0 || g == a.generals.end()) continue;
        g->second.exp += gain * at.lv;
        trained.push_back(at.gId);
    }
    return paid("\"general|dotrain\":{\"is_ok\":1}," + army.generalsBlock(a, trained, {}));
}

} // namespace devserver
