// The median of a benchmark's runs, for the benches that compare two sides by their middle run
// rather than their luckiest one.
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

inline double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace bench
