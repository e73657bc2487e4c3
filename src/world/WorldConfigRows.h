// The rows of the national war's configuration tables as plain values, copied out of WorldConfig.
#pragma once

#include "model/ItemInfo.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Korvane {

// One item of a city's distance text: a city and the steps to it.
struct DistanceStruct {
    int id = 0;
    int steps = 0;
};

struct CityInfoFromLocal {
    // "id:steps" items joined by '|'.
    std::string distance_str;
    // Items whose part before ':' is a neighbour's city id, joined by '|'.
    std::string around_str;
    int id = 0;
    std::string name;
    std::string description;
    // Frame name of the city's area picture.
    std::string pic;
    // Owner at start; capital rows name whose capital they are.
    int country = 0;
    // 1 is a capital.
    int type = 0;
    int war_add = 0;
    int bg_id = 0;
    // Full hit points.
    int hp = 0;

    std::vector<DistanceStruct> distance() const;
    // Steps to the city, -1 when it is not listed.
    int distanceTo(int cityId) const;
    bool adjoining(int cityId) const { return distanceTo(cityId) == 1; }
    std::vector<int> around() const;
};

// An NPC corps that defends cities.
struct CityCorpsFromLocal {
    int id = 0;
    std::string name;
    std::string desc;
    int country = 0;
    int war_score = 0;
    int officer = 0;
    int prestige = 0;
    int win_num = 0;
};

// One medal rank band: need_max_rank is its best rank, need_min_rank its worst.
struct MedalsFromLocal {
    // The "reward" and "day_reward" columns: reward texts.
    std::string reward_str;
    std::string day_reward_str;
    int id = 0;
    std::string name;
    int need_max_rank = 0;
    int need_min_rank = 0;

    std::vector<ItemInfo> reward() const { return items(reward_str); }
    std::vector<ItemInfo> dayReward() const { return items(day_reward_str); }
    // Items "type:id:count" joined by '|', in text order; an item with fewer than three fields is
    // skipped with a log line.
    static std::vector<ItemInfo> items(const std::string& text);
    // The count of the text's first item, 0 without one.
    static int firstCount(const std::vector<ItemInfo>& items) { return items.empty() ? 0 : items[0].num; }
};

// A feats shop row of one number read as "min|max"; no table fills it yet and nothing reads it.
struct FeatsShopFromLocal {
    int value = 0;

    // The first and second "|" pieces of the value's decimal text; a plain number has no second: 0.
    int min_num() const { return piece(0); }
    int max_num() const { return piece(1); }

private:
    int piece(std::size_t index) const {
        const std::string text = std::to_string(value);
        std::size_t from = 0;
        for (std::size_t i = 0; i < index; ++i) {
            from = text.find('|', from);
            if (from == std::string::npos) return 0;
            ++from;
        }
        return std::atoi(text.c_str() + from);
    }
};

struct CountryPropInfo {
    std::string effect_value;
    int id = 0;
    std::string name;
    std::string icon;
    std::string description;
    int target = 0;

    void setEffectValue(const std::string& value) { effect_value = value; }
};

struct CountryPropEffectInfo {
    int id = 0;
    std::string icon;
    std::string description;
    int effect_id = 0;
};

struct UnifyAwardInfo {
    int need_max_rank = 0;
    int need_min_rank = 0;
    std::vector<ItemInfo> items;
};

} // namespace Korvane
