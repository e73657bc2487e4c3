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
                                           int roleGold, DemoItems& items, long now) {
    auto intOf = [&form](const char* key) {
        auto at = form.find(key);
        return at == form.end() ? 0 : std::atoi(at->second.c_str());
    };
    if (route == "trader/getTrader") return ok("\"trader|gettrader\":" + trader(goods(roleId), now));
    if (route == "trader/refreshTrader") {
        const int type = intOf("type");
        if (type != 1 && type != 2) return GameReply::stateError("trader_2");
        Goods& g = goods(roleId);
        ++g.renewals;
        (type == 2 ? g.gold : g.coin) = fresh(type == 2, g.renewals);
        return ok("\"trader|refreshtrader\":" + trader(g, now));
    }
    if (route == "trader/buyTrader") {
        const int type = intOf("type");
        const int pos = intOf("pos");
        Goods& g = goods(roleId);
        std::vector<Good>& list = type == 2 ? g.gold : g.coin;
        if ((type != 1 && type != 2) || pos < 1 || pos > static_cast<int>(list.size()) ||
            list[pos - 1].bought)
            return GameReply::stateError("trader_2");
        Good& good = list[pos - 1];
        good.bought = true;
        const std::string gained = items.grant(roleId, roleGold, good.type, good.id, good.count);
        return ok("\"trader|buytrader\":{\"is_ok\":1}" + (gained.empty() ? "" : "," + gained));
    }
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

DemoTrade::Goods& DemoTrade::goods(int roleId) {
    auto it = m_goods.find(roleId);
    if (it != m_goods.end()) return it->second;
    Goods& g = m_goods[roleId];
    g.coin = fresh(false, 0);
    g.gold = fresh(true, 0);
    return g;
}

std::vector<DemoTrade::Good> DemoTrade::fresh(bool gold, int renewals) {
    // Resources (type 1) and props (type 3) of the sample sheets; each renewal changes the counts.
    const int more = renewals % 3;
    if (gold)
        return {{3, 3001, 2 + more, 20, false},
                {3, 2001, 1, 50, false},
                {1, 5003, 5000 + 1000 * more, 10, false},
                {1, 5002, 100, 30, false}};
    return {{1, 5003, 2000 + 500 * more, 800, false}, {3, 3001, 1, 1500, false}, {1, 5002, 10, 3000, false}};
}

std::string DemoTrade::part(const std::vector<Good>& goods) {
    std::string text;
    for (const Good& g : goods) {
        if (!text.empty()) text += "|";
        text += std::to_string(g.type) + ":" + std::to_string(g.id) + ":" + std::to_string(g.count) + ":" +
                std::to_string(g.price) + ":" + (g.bought ? "1" : "0");
    }
    return text;
}

std::string DemoTrade::trader(const Goods& g, long now) {
    return "{\"user_trader\":{\"now_res\":\"" + part(g.coin) + "&" + part(g.gold) + "\",\"time\":\"" +
           std::to_string(now + kRenewSeconds) + "\"}}";
}

} // namespace devserver
