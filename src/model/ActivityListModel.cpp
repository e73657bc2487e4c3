// The running events.
#include "model/ActivityListModel.h"

#include "engine/Array.h"

namespace Korvane {

ActivityListModel* ActivityListModel::instance() {
    static ActivityListModel* s_instance = new ActivityListModel();
    return s_instance;
}

ActivityListModel::ActivityListModel() : m_events(new eng::Array()) {}

std::size_t ActivityListModel::eventCount() const {
    return m_events->count();
}

void ActivityListModel::clearData() {
    m_events->removeAllObjects();
}

} // namespace Korvane
