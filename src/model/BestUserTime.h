// The player contest's weekly join window, read once from the configuration value
// "best_user_join_time" (opening weekday|closing weekday|opening hour|closing hour) and tested
// against the server clock. A singleton; main thread only.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

class BestUserTime {
public:
    static constexpr const char* BEST_USER_JOIN_TIME = "best_user_join_time";
    static constexpr const char* BEST_USER_TIME = "best_user_time";

    static BestUserTime* instance();

    // A window that is not configured, or that wraps past Saturday, is never open.
    std::string currentStatus() const;

    std::vector<std::string> joinTimeParts;

private:
    BestUserTime();
};

} // namespace Korvane
