// One cost of an equipment sheet's expend column: the item type, id and count of a '|'-part.
#pragma once

namespace Korvane {

struct ExpendInfo {
    int type = 0;
    int id = 0;
    int count = 0;
};

} // namespace Korvane
