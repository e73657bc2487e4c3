// The weekly window test shared by both contest clocks: the server time, broken down in local
// time, as weekday + hour / 24 against the four configured parts.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

// True when open <= now < close; fewer than four parts is never inside.
bool contestWindowOpen(const std::vector<std::string>& parts, long long serverTime);

} // namespace Korvane
