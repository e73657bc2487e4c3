// The weekly window of the contests.
#include "model/ContestWindow.h"

#include <cstdlib>
#include <ctime>

namespace Korvane {

bool contestWindowOpen(const std::vector<std::string>& parts, long long serverTime, int sunday) {
    if (parts.size() < 4) return false;
    std::time_t t = static_cast<std::time_t>(serverTime);
    std::tm local{};
    if (!localtime_r(&t, &local)) return false;
    const int weekday = local.tm_wday == 0 ? sunday : local.tm_wday;
    // Minutes are left out, so the answer changes only on the hour. With 1|3|9|18, Wednesday 17:59
    // gives about 3.71 and is inside; 18:00 gives 3.75, equals close and is outside.
    double now = weekday + local.tm_hour / 24.0;
    double open = std::strtod(parts[0].c_str(), nullptr) + std::strtod(parts[2].c_str(), nullptr) / 24.0;
    double close = std::strtod(parts[1].c_str(), nullptr) + std::strtod(parts[3].c_str(), nullptr) / 24.0;
    return open <= now && now < close;
}

} // namespace Korvane
