// The quest records and deleted record ids of one "Errand|upCurErrandInfo" block; missing lists
// read as empty.
#pragma once

#include "model/ErrandData.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct ErrandBlock {
    bool present = false;
    std::vector<ErrandData> info;
    std::vector<int> del;

    static ErrandBlock read(eng::Dictionary* reply);
};

} // namespace Korvane
