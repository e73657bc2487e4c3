// The union contest's weekly join window, read once from the configuration value
// "best_union_join_time" (opening weekday|closing weekday|opening hour|closing hour) and tested
// against the server clock. A singleton; main thread only.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

class BestUnionTime {
public:
    static constexpr const char* BEST_UNION_JOIN_TIME = "best_union_join_time";
    static constexpr const char* BEST_UNION_TIME = "best_union_time";

    static BestUnionTime* instance();

    // A window that is not configured, or that wraps past Saturday, is never open.
    std::string currentStatus() const;

    std::vector<std::string> joinTimeParts;

private:
    BestUnionTime();
};

} // namespace Korvane
