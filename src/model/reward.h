// One reward line of a battle report: the item type (as an ItemInfo type), its id and the count.
#pragma once

#include <cstdint>

namespace eng {
class Ref;
}

namespace Korvane {

struct reward {
    int32_t type = 0;
    int32_t id = 0;
    int32_t num = 0;

    // From one [type, id, num] element; false, and the values as they were, when it holds no number.
    bool read(const eng::Ref* element);
};

} // namespace Korvane
