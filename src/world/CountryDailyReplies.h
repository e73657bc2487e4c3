// The replies of the national war's daily windows decoded: the country rations (command 132) and
// their collection (119), and today's country task (133). Plain values; absent members keep their
// defaults, short or malformed items are skipped.
#pragma once

#include "model/ItemInfo.h"
#include "world/CountryInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetCountryRations {
    static constexpr const char* kMember = "country|getcountryrations";
    std::string day;
    int country = 0;
    // Cities the country holds by city type.
    std::vector<CityCount> city_info;
    std::vector<ItemInfo> city_reward;
    // The day of the last collection.
    std::string get_rations;
    void decode(const eng::Dictionary* dict);
};

struct RspDoGetRations {
    static constexpr const char* kMember = "country|dogetrations";
    std::vector<ItemInfo> reward;
    int prestige = 0;
    int feats = 0;
    void decode(const eng::Dictionary* dict);
};

struct RspGetCountryTask {
    static constexpr const char* kMember = "country|getcountrytask";
    static constexpr const char* kRewardMember = "country|dogetcountrytask";
    // The task whose reward was collected already.
    int use_task = 0;
    // 0 is no task.
    int id = 0;
    int city_id = 0;
    int country = 0;
    // Non-zero once the task is fulfilled.
    int is_get = 0;
    // A "task" that is a list (the server's empty one) leaves the task's fields 0.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
