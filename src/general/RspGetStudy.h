// The altar's state as command 64 gives it: props for the swap, the lit altar level, today's gold and
// plain draws and the temporary row of drawn tactic ids. A plain value.
#pragma once

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetStudy {
    // False, and the record as it was, when the member is no object.
    bool decode(const eng::Dictionary* member);

    int prop = 0;
    int quality = 0;
    int max_gold_num = 0;
    int gold_num = 0;
    int study_num = 0;
    std::vector<int> tactical;
};

} // namespace Korvane
