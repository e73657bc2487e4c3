// Reading the player contest's round times.
#include "union/BestUserMatchTime.h"

#include "frame/KvString.h"
#include "model/GlobalConfig.h"

#include "engine/Log.h"

#include <cstdlib>
#include <vector>

namespace Korvane {

// Turns the configuration's day-and-hour texts into minute counts, once, inside the constructor
// that the first instance() call runs. The constructor walks a small table pairing a setting name
// with the int it fills, and minutesOfWeek does the conversion. Later calls return the same
// object, so a configuration loaded after the first call has no effect on it.
BestUserMatchTime* BestUserMatchTime::instance() {
    static BestUserMatchTime* s_instance = new BestUserMatchTime();
    return s_instance;
}

// "3|12.5" gives 3 * 1440 + 12.5 * 60 = 5070. Text that is no number counts as 0, since strtod
// reports no failure here; parts past the second are ignored.
int BestUserMatchTime::minutesOfWeek(const std::string& value) {
    std::vector<std::string> parts;
    if (!value.empty()) spliteStr(value.c_str(), parts, '|');
    if (parts.size() < 2) return -1;
    const double day = std::strtod(parts[0].c_str(), nullptr);
    const double hour = std::strtod(parts[1].c_str(), nullptr);
    return static_cast<int>(day * 24 * 60 + hour * 60);
}

BestUserMatchTime::BestUserMatchTime() {
    struct Value {
        const char* name;
        int* minutes;
    };
    const Value values[] = {{"best_user_war_interval", &warInterval},
                            {"best_user_knockout_time", &knockoutTime},
                            {"best_user_16_time", &sixteenTime},
                            {"best_user_8_time", &eightTime},
                            {"best_user_4_time", &fourTime},
                            {"best_user_2_time", &twoTime},
                            {"best_user_1_time", &oneTime}};
    for (const Value& v : values) {
        *v.minutes = minutesOfWeek(GlobalConfig::getValueByName(v.name));
        if (*v.minutes < 0) eng::logWarning("BestUserMatchTime", "\"%s\" is not a day and an hour", v.name);
    }
}

} // namespace Korvane
