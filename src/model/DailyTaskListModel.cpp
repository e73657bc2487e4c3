// The daily task lookup.
#include "model/DailyTaskListModel.h"

namespace Korvane {

// Hands out one shared list, created on first use, whose records are searched in order; returned
// pointers last only until the vector changes.
DailyTaskListModel* DailyTaskListModel::instance() {
    static DailyTaskListModel* s_instance = new DailyTaskListModel();
    return s_instance;
}

DailyTaskModel* DailyTaskListModel::getDailyTaskModel(unsigned id) {
    for (DailyTaskModel& task : tasks) {
        if (task.id == id) return &task;
    }
    return nullptr;
}

} // namespace Korvane
