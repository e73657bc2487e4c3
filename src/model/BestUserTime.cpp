// The player contest's join window.
#include "model/BestUserTime.h"

#include "frame/KvString.h"
#include "model/GlobalConfig.h"
#include "model/UserData.h"
#include "model/ContestWindow.h"

namespace Korvane {

BestUserTime* BestUserTime::instance() {
    static BestUserTime* s_instance = new BestUserTime();
    return s_instance;
}

BestUserTime::BestUserTime() {
    std::string value = GlobalConfig::getValueByName("best_user_join_time");
    if (!value.empty()) spliteStr(value.c_str(), joinTimeParts, '|');
}

std::string BestUserTime::currentStatus() const {
    return contestWindowOpen(joinTimeParts, UserData::instance()->getServerTime()) ? BEST_USER_JOIN_TIME
                                                                                   : BEST_USER_TIME;
}

} // namespace Korvane
