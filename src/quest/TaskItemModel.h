// The quest a quest dialog shows: its sheet row and the server's progress of each target. A plain
// value owned by the dialog.
#pragma once

#include "model/CompletionStatus.h"
#include "model/MainErrandInfo.h"

#include <vector>

namespace Korvane {

struct TaskItemModel {
    MainErrandInfo info;
    std::vector<CompletionStatus> completion;
};

} // namespace Korvane
