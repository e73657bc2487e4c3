// One levy row: the good's resource id, the home city's demand for it and how much of it the
// market takes now. A plain value.
#pragma once

namespace Korvane {

struct MarketItemModel {
    int resourceId = 0;
    int demand = 0;
    int limit = 0;
};

} // namespace Korvane
