// The demo world's training answers. A refused command answers "is_ok" 0 and changes nothing.
#include "DemoTraining.h"

#include <algorithm>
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
                                              long serverTime, DemoArmy& army) {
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
        if (next > kPositions) return ok(refused("general|doaddtrainnum"));
        p[next] = {1, 0, 0, 0, 0};
        return ok("\"general|doaddtrainnum\":{\"is_ok\":1}");
    }
    if (route == "general/doUpLvTrainPos") {
        auto at = p.find(number(form, "pos"));
        if (at == p.end()) return ok(refused("general|douplvtrainpos"));
        ++at->second.lv;
        return ok("\"general|douplvtrainpos\":{\"is_ok\":1}");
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
    const int gain = number(form, "type") == 1 ? 2000 : 500;
    std::vector<int> trained;
    for (auto& [pos, at] : p) {
        auto g = a.generals.find(at.gId);
        if (at.gId == 0 || g == a.generals.end()) continue;
        g->second.exp += gain * at.lv;
        trained.push_back(at.gId);
    }
    return ok("\"general|dotrain\":{\"is_ok\":1}," + army.generalsBlock(a, trained, {}));
}

} // namespace devserver
