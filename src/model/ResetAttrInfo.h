// One row of `equipment_reset_attribute`: what re-rolling the added attributes of a quality costs.
#pragma once

#include <vector>

namespace Korvane {

struct ResetAttrInfo {
    int quality = 0;
    // The ':'-numbers of the expend column; 0, 0, 0 when the column is 0.
    std::vector<int> expend;
};

} // namespace Korvane
