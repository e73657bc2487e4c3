// The officer quests. Listeners are told from a copy of the list and skipped once removed.
#include "model/OfficerTaskListModel.h"

#include "model/ErrandBlock.h"
#include "model/OfficerTaskListDelegate.h"
#include "model/GuideConfig.h"

#include <algorithm>

namespace Korvane {

// Keeps the list of officer quests in step with the server's update blocks, which main quests
// share. Records are matched by quest id and updated in place or added, then deletions are matched
// by record id, and listeners hear once if something changed. The list owns its quests, so a
// pointer from getOfficerTaskModelByEid lasts until that quest is deleted or clearData runs.
OfficerTaskListModel* OfficerTaskListModel::instance() {
    static OfficerTaskListModel* s_instance = new OfficerTaskListModel();
    return s_instance;
}

void OfficerTaskListModel::updateCurErrandInfo(eng::Dictionary* reply) {
    ErrandBlock block = ErrandBlock::read(reply);
    if (!block.present) return;
    bool changed = false;
    for (const ErrandData& record : block.info) {
        if (record.e_type != 2) continue;
        OfficerTaskModel* task = getOfficerTaskModelByEid(static_cast<unsigned>(record.e_id));
        if (!task) {
            m_tasks.push_back(std::make_unique<OfficerTaskModel>());
            task = m_tasks.back().get();
            // The sheet row is read once, when the quest is first seen; later records refresh only
            // the server's fields.
            task->info = GuideConfig::instance()->getMainErrandInfo(static_cast<unsigned>(record.e_id));
        }
        task->endTime = record.end_time;
        task->completion = record.completion_status;
        task->status = record.status;
        task->recordId = record.id;
        task->questId = record.e_id;
        changed = true;
    }
    // Deletions come after the records: a quest that has just moved from record 7 to 8 survives a
    // deletion of 7.
    for (int id : block.del) {
        auto it =
            std::find_if(m_tasks.begin(), m_tasks.end(),
                         [id](const std::unique_ptr<OfficerTaskModel>& t) { return t->recordId == id; });
        if (it == m_tasks.end()) continue;
        m_tasks.erase(it);
        changed = true;
    }
    if (!changed) return;
    listeners.notify([](OfficerTaskListDelegate* listener) { listener->onOfficerTaskSel(kChangeCode); });
}

OfficerTaskModel* OfficerTaskListModel::getOfficerTaskModelByEid(unsigned eId) const {
    for (const std::unique_ptr<OfficerTaskModel>& t : m_tasks) {
        if (static_cast<unsigned>(t->questId) == eId) return t.get();
    }
    return nullptr;
}

void OfficerTaskListModel::destroy(OfficerTaskListDelegate* listener) {
    listeners.removeOne(listener);
}

} // namespace Korvane
