// One country's standing as the world map reports it, with its cities counted by city type.
// Plain values.
#pragma once

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct CityCount {
    // A type of the "city" table.
    int type = 0;
    int num = 0;
};

struct CountryInfo {
    int country = 0;
    // Cities held now, and at the start of the day.
    int city_num = 0;
    int old_city_num = 0;
    std::vector<CityCount> city_info;
    int num = 0;
    int live_num = 0;

    // Members that are absent keep their values; "city_info" ("type:count" items joined by '|')
    // replaces the counts, and items without a number are skipped.
    void decode(const eng::Dictionary* dict);
    // The count of the first entry of the type, 0 when there is none.
    int getOldCityNumByType(int type) const;
};

} // namespace Korvane
