// One reward or cost item, passed by value: its type, id and count, and a fourth number that the
// item functions ignore.
#pragma once

namespace Korvane {

struct ItemInfo {
    int type = 0;
    int id = 0;
    int num = 0;
    int extra = 0;
};

} // namespace Korvane
