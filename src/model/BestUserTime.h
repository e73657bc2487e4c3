// The player contest's weekly join window, read once from the configuration value
// "best_user_join_time" (opening weekday|closing weekday|opening hour|closing hour, Monday 1 to
// Sunday 7) and tested against the server clock in the device's time zone. A singleton; main thread
// only.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

class BestUserTime {
public:
    static constexpr const char* BEST_USER_JOIN_TIME = "best_user_join_time";
    static constexpr const char* BEST_USER_TIME = "best_user_time";

    static BestUserTime* instance();

    // "best_user_join_time" inside the window; "best_user_time" outside it and when the value has
    // fewer than four parts. A window closing before it opens (Sunday written 0) is never open.
    std::string currentStatus() const;

    std::vector<std::string> joinTimeParts;

private:
    BestUserTime();
};

} // namespace Korvane
