// Sums and products of server numbers brought back into the int range they are stored in: a reply
// can hold any int, so such arithmetic runs in 64 bits and saturates instead of wrapping.
#pragma once

#include <limits>

namespace Korvane {

inline int clampToInt(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Korvane
