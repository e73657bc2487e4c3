#include "DemoTrade.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

constexpr int kCoin = 5001;

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

} // namespace

int DemoTrade::price(int n) {
    return std::min(2 * (n / 2), 30) + (n >= 51 ? 20 : 0);
}

std::string DemoTrade::offer(int done) const {
    return "{\"need_gold\":\"" + std::to_string(price(done + 1)) + "\",\"can_get_coin\":\"" +
           std::to_string(kCoinEach) + "\",\"can_get_boom\":\"" + std::to_string(kBoomEach) +
           "\",\"get_num\":\"" + std::to_string(done) + "\",\"max_num\":\"" + std::to_string(kDailyMax) +
           "\"}";
}

std::optional<GameReply> DemoTrade::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           int roleGold, DemoItems& items) {
    if (route == "depot/getGoldToCoin") return ok("\"depot|getgoldtocoin\":" + offer(m_done[roleId]));
    if (route != "depot/doGoldToCoin") return std::nullopt;
    auto it = form.find("batch");
    const bool batch = it != form.end() && std::atoi(it->second.c_str()) == 1;
    const int times = batch ? kBatch : 1;
    int& done = m_done[roleId];
    if (done + times > kDailyMax) return GameReply::stateError("market_4");
    done += times;
    const std::string depot = items.grant(roleId, roleGold, 1, kCoin, kCoinEach * times);
    return ok("\"depot|dogoldtocoin\":" + offer(done) + (depot.empty() ? "" : "," + depot));
}

} // namespace devserver
