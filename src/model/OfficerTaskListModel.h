// The player's officer quests, from the update block "Errand|upCurErrandInfo". A singleton owning
// its records; main thread only.
#pragma once

#include "model/KvListenerList.h"
#include "model/OfficerTaskModel.h"

#include <memory>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class OfficerTaskListDelegate;

class OfficerTaskListModel {
public:
    static constexpr unsigned kChangeCode = 6000;

    static OfficerTaskListModel* instance();

    void updateCurErrandInfo(eng::Dictionary* reply);
    OfficerTaskModel* getOfficerTaskModelByEid(unsigned eId) const;
    std::size_t count() const { return m_tasks.size(); }
    void destroy(OfficerTaskListDelegate* listener);
    void clearData() { m_tasks.clear(); }

    KvListenerList<OfficerTaskListDelegate> listeners;

private:
    OfficerTaskListModel() = default;

    std::vector<std::unique_ptr<OfficerTaskModel>> m_tasks;
};

} // namespace Korvane
