// The weekly window test shared by both contest clocks: the server time, broken down in local
// time, as weekday + hour / 24 against the four configured parts.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

// True when open <= now < close; fewer than four parts is never inside. Each contest counts its
// own weekdays: Monday is 1 for both, Sunday is 0 for the union contest and 7 for the player contest.
bool contestWindowOpen(const std::vector<std::string>& parts, long long serverTime, int sunday = 0);

} // namespace Korvane
