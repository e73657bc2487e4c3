// The world map's replies decoded: the city owners (command 129), the countries' standing (131),
// the player's base info (125) and a city's defenders (123). Plain values; absent members keep
// their defaults.
#pragma once

#include "world/CountryInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct CityListInfo {
    int c_id = 0;
    // Owner, 0 (none) to 3.
    int country = 0;
    void decode(const eng::Dictionary* dict);
};

struct BaseInfo {
    int action = 0;
    int feats = 0;
    int medal = 0;
    int use_num = 0;
    int shift_num = 0;
    int shift_time = 0;
    int day_medal = 0;
    int post = 0;
    int post_num = 0;
    int country = 0;
    int win_num = 0;

    static constexpr const char* kMember = "country|getbaseinfo";
    // Without a country the other fields stay 0.
    void decode(const eng::Dictionary* dict);
};

struct RspGetCityList {
    static constexpr const char* kMember = "country|getcitylist";
    std::vector<CityListInfo> list;
    // Server seconds the unification lasts until.
    int next_time = 0;
    int country = 0;
    bool send = false;
    // Entries that are not objects, or whose owner is outside 0 to 3, are skipped.
    void decode(const eng::Dictionary* dict);
};

struct RspGetCountry {
    static constexpr const char* kMember = "country|getcountry";
    std::vector<CountryInfo> list;
    void decode(const eng::Dictionary* dict);
};

// One NPC corps defending a city: a row id of the "city_corps" table.
struct npc_info {
    int id = 0;
};

// One player defending a city.
struct nnpc_info {
    int uid = 0;
    std::string name;
    int prestige = 0;
    int war_score = 0;
};

struct RspDoGetWarId {
    static constexpr const char* kMember = "country|dogetwarid";
    bool npc = false;
    std::vector<npc_info> npcs;
    std::vector<nnpc_info> players;
    // With "npc" 1 "war_info" lists corps ids, otherwise player objects; entries of the other kind
    // are skipped.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
