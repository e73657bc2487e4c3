// One quest record of the update block "Errand|upCurErrandInfo".
#pragma once

#include "model/CompletionStatus.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct ErrandData {
    int id = 0;
    int e_id = 0;
    // 1 main quest, 2 officer quest.
    int e_type = 0;
    std::vector<CompletionStatus> completion_status;
    bool status = false;
    int begin_time = 0;
    int end_time = 0;

    // Absent members read as 0 or empty.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
