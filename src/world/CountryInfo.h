// One country's standing as the world map reports it. A plain value.
#pragma once

namespace Korvane {

struct CountryInfo {
    int country = 0;
    // Cities held now, and at the start of the day.
    int city_num = 0;
    int old_city_num = 0;
    int num = 0;
    int live_num = 0;
};

} // namespace Korvane
