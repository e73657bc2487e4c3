// The demo world's gold-to-coin exchange: each role's exchanges of the day, priced as the game's
// levy formula prices them, with a daily maximum. The coin gained goes to the role's depot through
// the bag and depot answers. The demo world calls it under its own mutex, so it keeps no lock.
#pragma once

#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoTrade {
public:
    static constexpr int kDailyMax = 30;
    static constexpr int kBatch = 10;
    static constexpr int kCoinEach = 1000;
    static constexpr int kBoomEach = 2;

    // The answer to the exchange routes; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int roleGold, DemoItems& items);
    // The gold one exchange costs when it is the n-th of the day.
    static int price(int n);

private:
    std::string offer(int done) const;

    std::map<int, int> m_done;
};

} // namespace devserver
