// The player contest's join window.
#include "model/BestUserTime.h"

#include "frame/KvString.h"
#include "model/ContestWindow.h"
#include "model/GlobalConfig.h"
#include "model/UserData.h"

#include "engine/Log.h"

#include <cstdlib>

namespace Korvane {

BestUserTime* BestUserTime::instance() {
    static BestUserTime* s_instance = new BestUserTime();
    return s_instance;
}

BestUserTime::BestUserTime() {
    // Read only here, so the configuration has to be loaded before the first call of instance().
    const std::string value = GlobalConfig::getValueByName("best_user_join_time");
    if (!value.empty()) spliteStr(value.c_str(), joinTimeParts, '|');
    if (joinTimeParts.size() < 4) {
        eng::logWarning("BestUserTime", "\"best_user_join_time\" has %zu of its 4 parts: never inside",
                        joinTimeParts.size());
        // The checks below index the first two parts, so a short list must not reach them.
        return;
    }
    for (const std::string& part : joinTimeParts) {
        char* end = nullptr;
        std::strtod(part.c_str(), &end);
        // strtod leaves end at the start when it finds no number: "x" is logged, while "5x" reads
        // as 5 without a warning.
        if (end == part.c_str())
            eng::logWarning("BestUserTime", "join time part \"%s\" reads as 0", part.c_str());
    }
    // Only the days are compared. A window from Saturday to a Sunday written 0 is logged, since 0
    // is less than 6.
    if (std::strtod(joinTimeParts[1].c_str(), nullptr) < std::strtod(joinTimeParts[0].c_str(), nullptr))
        eng::logWarning("BestUserTime",
                        "the join window closes on day %s before it opens (Sunday is 7): never inside",
                        joinTimeParts[1].c_str());
}

std::string BestUserTime::currentStatus() const {
    // Sunday as 7 lets a window run to the end of the week: 5|7|10|20 is open from Friday 10:00
    // until Sunday 20:00.
    return contestWindowOpen(joinTimeParts, UserData::instance()->getServerTime(), 7) ? BEST_USER_JOIN_TIME
                                                                                      : BEST_USER_TIME;
}

} // namespace Korvane
