// The records of the national war's panels: the war log's entries, the feats shop's cards, the medal
// rewards and the medal ranking's rows, and the past unifications, each filled by `decode` from one
// parsed reply member. Values only; main thread only.
#pragma once

#include "model/ItemInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct WarLogInfo {
    int type = 0;
    int uid = 0;
    std::string name;
    int result = 0;
    int time = 0;
    // The stored battle report's name, or the text that types 3 and 4 show.
    std::string report;
    int city = 0;

    void decode(const eng::Dictionary* dict);
};

// One card of the feats shop; an item id of 0 is an empty card.
struct ItemIndexInfo {
    ItemInfo item;
    // 1-based place of the card in the draw.
    int pos = 0;
};

// The "item" text of the feats shop's replies: cards "type:id:count" joined by '|', "0" for none.
// A card with fewer than three fields is skipped with a log line; the places count every card.
bool readFeatsCards(const std::string& text, std::vector<ItemIndexInfo>& out);

struct RspGetFeatsShop {
    int feats = 0;
    std::vector<ItemIndexInfo> item;
    bool has_item = false;

    void decode(const eng::Dictionary* dict);
};

struct RspRefreshFeatsShop {
    std::vector<ItemIndexInfo> item;
    bool has_item = false;

    void decode(const eng::Dictionary* dict);
};

struct RewardRankInfo {
    // 1 for the first ranking's entry, anything else for the second's.
    int type = 0;
    int rank = 0;
    int medal = 0;
    int country = 0;
    int task = 0;
    // "type:id:count".
    std::string content;
    int is_use = 0;

    void decode(const eng::Dictionary* dict);
};

struct RspGetMedalReward {
    std::vector<RewardRankInfo> list;

    void decode(const eng::Dictionary* dict);
};

struct MedalInfo {
    int rank = 0;
    int uid = 0;
    std::string name;
    int officer = 0;
    int medal = 0;

    void decode(const eng::Dictionary* dict);
};

struct RspGetMedalRank {
    std::vector<MedalInfo> list;
    int page = 1;
    int nums = 1;
    int type = 1;
    // Two of the player's own values joined by '|'.
    std::string user;

    void decode(const eng::Dictionary* dict);
};

struct HistroyInfo {
    std::string win_time;
    // 0 when nobody won.
    int win_country = 0;
    // The leading players in server order; a closing '|' leaves an empty last name.
    std::vector<std::string> win_users;

    void decode(const eng::Dictionary* dict);
};

struct RspHistroy {
    std::vector<HistroyInfo> list;

    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
