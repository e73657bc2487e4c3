// The corps replies decoded: one corps' details (command 130) and the corps stationed in a city
// (command 127) with their active effects. Plain values; absent members keep their defaults.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct WorldCorpsInfo {
    static constexpr const char* kMember = "country|getcorpsinfo";
    int id = 0;
    std::string name;
    int country = 0;
    std::string union_name;
    int officer = 0;
    int prestige = 0;
    // A medal id, 0 for none.
    int medal = 0;
    int war_num = 0;
    int war_score = 0;
    void decode(const eng::Dictionary* dict);
};

struct CityCorpsEffect {
    int effect_id = 0;
    int addition = 0;
    int remain_times = 0;
};

struct CityCorpsInfo {
    int uid = 0;
    std::string name;
    int prestige = 0;
    // Only effects with uses left.
    std::vector<CityCorpsEffect> effects;
};

struct RspGetCityCorps {
    static constexpr const char* kMember = "country|getcitycorps";
    std::vector<CityCorpsInfo> list;
    int country = 0;
    int num = 0;
    int page = 0;
    // "info" is read only for a country other than 0; entries that are not objects are skipped.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
