// The union contest's join window.
#include "model/BestUnionTime.h"

#include "frame/KvString.h"
#include "model/GlobalConfig.h"
#include "model/UserData.h"
#include "model/ContestWindow.h"

#include "engine/Log.h"

namespace Korvane {

BestUnionTime* BestUnionTime::instance() {
    static BestUnionTime* s_instance = new BestUnionTime();
    return s_instance;
}

BestUnionTime::BestUnionTime() {
    // Read only here, so the configuration has to be loaded before the first call of instance().
    std::string value = GlobalConfig::getValueByName("best_union_join_time");
    if (!value.empty()) spliteStr(value.c_str(), joinTimeParts, '|');
    if (joinTimeParts.size() < 4)
        eng::logWarning("BestUnionTime", "\"best_union_join_time\" has %zu of its 4 parts: never inside",
                        joinTimeParts.size());
}

std::string BestUnionTime::currentStatus() const {
    // Without a third argument Sunday counts as 0, so a window can start on it: 0|3|9|18 is open
    // from Sunday 9:00 until Wednesday 18:00.
    return contestWindowOpen(joinTimeParts, UserData::instance()->getServerTime()) ? BEST_UNION_JOIN_TIME
                                                                                   : BEST_UNION_TIME;
}

} // namespace Korvane
