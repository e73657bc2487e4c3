// The player contest's round times from the configuration ("best_user_war_interval",
// "best_user_knockout_time", "best_user_16_time" ... "best_user_1_time"), each a day and an hour
// joined by "|", held in minutes of the week with Sunday as day 7; -1 for a value that is missing
// or short of its hour. Read once, when the singleton is created; nothing asks it for a status yet.
// Main thread only.
#pragma once

#include <string>

namespace Korvane {

class BestUserMatchTime {
public:
    static BestUserMatchTime* instance();

    // "<day>|<hour>" as minutes of the week, -1 when it cannot be read.
    static int minutesOfWeek(const std::string& value);

    int warInterval = -1;
    int knockoutTime = -1;
    int sixteenTime = -1;
    int eightTime = -1;
    int fourTime = -1;
    int twoTime = -1;
    int oneTime = -1;

private:
    BestUserMatchTime();
};

} // namespace Korvane
