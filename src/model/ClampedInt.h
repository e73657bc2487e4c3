// Sums, differences and products of numbers from the server brought back into the int range they are
// stored in: a reply can hold any int, so such arithmetic runs in 64 bits and saturates at the ends of
// the range instead of wrapping. The one home of this rule for every folder. Any thread.
#pragma once

#include <limits>

namespace Korvane {

inline int clampToInt(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// value + delta, held at the ends of the int range; a delta of any size (even one that would overflow
// 64 bits when added) gives the same end.
inline int addClamped(int value, long long delta) {
    constexpr long long kWidth = 1LL << 33;
    if (delta > kWidth) delta = kWidth;
    if (delta < -kWidth) delta = -kWidth;
    return clampToInt(static_cast<long long>(value) + delta);
}

} // namespace Korvane
