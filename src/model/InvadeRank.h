// One entry of an invasion ranking, with its 1-based place in the list (0 in the latest list).
#pragma once

#include <string>

namespace Korvane {

struct InvadeRank {
    int uid = 0;
    std::string name;
    int top_num = 0;
    int top_time = 0;
    int position = 0;
};

} // namespace Korvane
