// The arena's records: a ladder entry, a fight of the log, the reply of the arena state (237) and of
// the day-reward claim (233). Plain values decoded from the reply member's object; names pass the
// server-text helper, entries that are not objects are skipped. Main thread only.
#pragma once

#include "model/ItemInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct SportsListInfo {
    int ranking = 0;
    int uid = 0;
    std::string name;
    int officer = 0;
    void decode(const eng::Dictionary* entry);
};

struct SportsLogInfo {
    // 1: the player attacked; anything else: he was attacked.
    int type = 1;
    int uid = 0;
    std::string name;
    // 1: the attacker won.
    int result = 1;
    int time = 0;
    std::string report;
    int atk_ranking = 0;
    int dfd_ranking = 0;
    void decode(const eng::Dictionary* entry);
};

struct RspGetSportsInfo {
    static constexpr const char* kMember = "sports|getsportsinfo";
    int ranking = 0;
    int win_num = 0;
    std::vector<SportsLogInfo> log;
    std::vector<SportsListInfo> list;
    std::vector<SportsListInfo> top;
    void decode(const eng::Dictionary* member);
};

struct RspDoGetDayRank {
    static constexpr const char* kMember = "sports|dogetdayrank";
    std::vector<ItemInfo> rewards;
    int get_prestige = 0;
    void decode(const eng::Dictionary* member);
};

} // namespace Korvane
