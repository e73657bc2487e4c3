// One row of `equipment_add_list`: an added attribute's range by attribute and quality. After the
// sheet is read, min_value and max_value hold the widest range of their attribute and quality.
#pragma once

#include <string>

namespace Korvane {

struct AddAttrInfo {
    int id = 0;
    std::string name;
    int attribute = 0;
    int quality = 0;
    int min_value = 0;
    int max_value = 0;
    int rate = 0;
    // A piece's value of this attribute, where the row describes one; 0 for a sheet row.
    int value = 0;
};

} // namespace Korvane
