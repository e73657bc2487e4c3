// The reply of getUnionApply: the counts, the page and its applications in reply order.
#pragma once

#include "union/UnionApplyRec.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetUnionApply {
    int count_num = 0;
    int count_page = 0;
    int c_page = 0;
    std::vector<UnionApplyRec> list;

    // Entries that are no objects are skipped; absent numbers read as 0.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
