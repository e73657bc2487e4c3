// The demo world's depot market: the goods the market takes from each role (one of them at a
// limit of 0), the levy that hands held goods in within those limits for prosperity, skill points
// and coin, and the sale of depot resources for coin at their sell price. The demo world calls it
// under its own mutex, so it keeps no lock.
#pragma once

#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoMarket {
public:
    // Coin per unit handed in, and one prosperity per kBoomPer units, one skill point per kSkillPer.
    static constexpr int kCoinEach = 2;
    static constexpr int kBoomPer = 10;
    static constexpr int kSkillPer = 50;

    // The answer to the levy and sale routes; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int roleGold, DemoItems& items);
    // A resource's unit sell price; 0 for what cannot be sold.
    static int sellPrice(int resourceId);

private:
    std::map<int, int>& limits(int roleId);
    std::string units(int roleId);

    // role id -> resource id -> how much the market still takes.
    std::map<int, std::map<int, int>> m_limits;
};

} // namespace devserver
