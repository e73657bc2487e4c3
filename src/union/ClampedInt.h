// Sums and differences of numbers that came from the server, kept inside the int range: a broken or
// hostile reply may send values at either end of it, and the player state keeps ints. The caller
// computes in 64 bits and hands the result here. Stateless.
#pragma once

#include <climits>

namespace Korvane {

inline int clampedToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

} // namespace Korvane
