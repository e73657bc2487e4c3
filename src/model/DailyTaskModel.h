// One daily task record; only its id is looked up. A plain value.
#pragma once

namespace Korvane {

struct DailyTaskModel {
    int kind = 0;
    unsigned id = 0;
};

} // namespace Korvane
