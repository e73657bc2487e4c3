// One officer quest as the server reports it, with its sheet row.
#pragma once

#include "model/CompletionStatus.h"
#include "model/MainErrandInfo.h"

#include <vector>

namespace Korvane {

struct OfficerTaskModel {
    MainErrandInfo info;
    int recordId = 0;
    int questId = 0;
    bool status = false;
    // Server seconds.
    int endTime = 0;
    std::vector<CompletionStatus> completion;
};

} // namespace Korvane
