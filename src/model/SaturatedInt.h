// Numbers from the server are read clamped to the int range; sums, differences and products of them
// are taken in 64 bits and brought back to an int here, held at the ends of the range instead of
// overflowing. Any thread.
#pragma once

#include <climits>

namespace Korvane {

inline int saturatedInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace Korvane
