// The demo world's gold-to-coin exchange and travelling trader: each role's exchanges of the day,
// priced as the game's levy formula prices them, with a daily maximum; and each role's two trader
// assortments, bought goods kept until renewed, the renewal always a few seconds ahead. What is
// gained goes to the role's depot or bag through the bag and depot answers (prices are not taken). The demo
// world calls it under its own mutex, so it keeps no lock.
#pragma once

#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoTrade {
public:
    static constexpr int kDailyMax = 30;
    static constexpr int kBatch = 10;
    static constexpr int kCoinEach = 1000;
    static constexpr int kBoomEach = 2;

    static constexpr int kRenewSeconds = 5;

    // The answer to the exchange and trader routes; nothing for every other route. now is the
    // world's server time.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int roleGold, DemoItems& items, long now);
    // The gold one exchange costs when it is the n-th of the day.
    static int price(int n);

private:
    struct Good {
        int type = 0;
        int id = 0;
        int count = 0;
        int price = 0;
        bool bought = false;
    };
    struct Goods {
        std::vector<Good> coin;
        std::vector<Good> gold;
        int renewals = 0;
    };

    std::string offer(int done) const;
    Goods& goods(int roleId);
    static std::string part(const std::vector<Good>& goods);
    static std::string trader(const Goods& g, long now);
    static std::vector<Good> fresh(bool gold, int renewals);

    std::map<int, int> m_done;
    std::map<int, Goods> m_goods;
};

} // namespace devserver
