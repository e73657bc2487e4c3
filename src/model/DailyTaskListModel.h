// A list of daily task records with a lookup by id. Nothing fills it yet. A singleton; main
// thread only.
#pragma once

#include "model/DailyTaskModel.h"

#include <vector>

namespace Korvane {

class DailyTaskListModel {
public:
    static DailyTaskListModel* instance();

    // The first record of that id, or null.
    DailyTaskModel* getDailyTaskModel(unsigned id);

    std::vector<DailyTaskModel> tasks;

private:
    DailyTaskListModel() = default;
};

} // namespace Korvane
