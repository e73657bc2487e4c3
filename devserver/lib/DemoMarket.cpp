/*
 * Answers three depot routes by moving goods out of a role's depot and coin into it. answer()
 * picks the route; the levy and the sale both call DemoItems::take first and grant coin only for
 * what it accepted, then send the resulting depot block. m_limits, seeded per role on first use
 * and lowered by each levy, caps the levy but not the sale.
 */
#include "DemoMarket.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

constexpr int kCoin = 5001;

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

int intOf(const std::map<std::string, std::string>& form, const std::string& key) {
    auto at = form.find(key);
    return at == form.end() ? 0 : std::atoi(at->second.c_str());
}

} // namespace

int DemoMarket::sellPrice(int resourceId) {
    switch (resourceId) {
    case 5003:
    case 5004:
    case 5005:
        return 1;
    case 5101:
        return 5;
    default:
        return 0;
    }
}

std::map<int, int>& DemoMarket::limits(int roleId) {
    auto it = m_limits.find(roleId);
    if (it != m_limits.end()) return it->second;
    return m_limits[roleId] = {{5003, 300}, {5004, 200}, {5005, 0}};
}

std::string DemoMarket::units(int roleId) {
    std::string list;
    for (const auto& [id, left] : limits(roleId))
        list += (list.empty() ? "" : ",") + std::string("{\"r_id\":\"") + std::to_string(id) +
                "\",\"max_num\":\"" + std::to_string(left) + "\"}";
    return "[" + list + "]";
}

std::optional<GameReply> DemoMarket::answer(const std::string& route,
                                            const std::map<std::string, std::string>& form, int roleId,
                                            int roleGold, DemoItems& items) {
    if (route == "depot/getCommonUse") return ok("\"depot|getcommonuse\":{\"info\":" + units(roleId) + "}");
    if (route == "depot/doLevy") {
        std::map<int, int>& left = limits(roleId);
        int handed = 0;
        // Reads add_res[0], add_res[1] and so on until an index has no [0] field, so a gap ends
        // the list.
        for (int n = 0;; ++n) {
            const std::string at = "add_res[" + std::to_string(n) + "]";
            if (!form.count(at + "[0]")) break;
            const int id = intOf(form, at + "[0]");
            auto limit = left.find(id);
            if (limit == left.end()) continue;
            const int num = std::min(intOf(form, at + "[1]"), limit->second);
            if (!items.take(roleId, roleGold, id, num)) continue;
            // Lowered at once, so a resource listed twice shares one limit: with 300 left, entries
            // of 250 and 100 hand in 250 and 50.
            limit->second -= num;
            handed += num;
        }
        if (handed == 0) return GameReply::stateError("market_7");
        // For 120 units this is 240 coin; the integer divisions below drop remainders and report
        // 12 prosperity and 2 skill points.
        items.grant(roleId, roleGold, 1, kCoin, handed * kCoinEach);
        return ok("\"depot|dolevy\":{\"info\":" + units(roleId) + ",\"boom\":\"" +
                  std::to_string(handed / kBoomPer) + "\",\"skill_point\":\"" +
                  std::to_string(handed / kSkillPer) + "\"}," + items.depotBlock(roleId, roleGold));
    }
    if (route == "depot/sellRes") {
        const int id = intOf(form, "r_id");
        const int num = intOf(form, "num");
        const int price = sellPrice(id);
        // The price is tested first, so take never runs for goods that cannot be sold.
        if (price == 0 || !items.take(roleId, roleGold, id, num)) return GameReply::stateError("market_9");
        items.grant(roleId, roleGold, 1, kCoin, num * price);
        return ok("\"depot|sellres\":{}," + items.depotBlock(roleId, roleGold));
    }
    return std::nullopt;
}

} // namespace devserver
