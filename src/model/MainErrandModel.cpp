// The current main quest. Listeners are told from a copy of the list and skipped once removed.
#include "model/MainErrandModel.h"

#include "model/ErrandBlock.h"
#include "model/MainErrandDelegate.h"
#include "model/GuideConfig.h"

#include <algorithm>

namespace Korvane {

// Keeps the one main quest in step with the server's update blocks. An update first takes over the
// records, then the deletions, and tells the listeners once at the end if either changed
// something.
MainErrandModel* MainErrandModel::instance() {
    static MainErrandModel* s_instance = new MainErrandModel();
    return s_instance;
}

void MainErrandModel::updateCurErrandInfo(eng::Dictionary* reply) {
    ErrandBlock block = ErrandBlock::read(reply);
    if (!block.present) return;
    bool changed = false;
    for (const ErrandData& record : block.info) {
        if (record.e_type != 1) continue;
        // The sheet row is looked up only for a new quest id, so this must run before m_questId is
        // overwritten below.
        if (record.e_id != m_questId)
            m_info = GuideConfig::instance()->getMainErrandInfo(static_cast<unsigned>(record.e_id));
        m_endTime = record.end_time;
        m_completion = record.completion_status;
        m_status = record.status;
        m_recordId = record.id;
        m_questId = record.e_id;
        changed = true;
    }
    // A block that replaces record 7 with 8 and deletes 7 keeps the new quest, because m_recordId
    // is already 8 here.
    for (int id : block.del) {
        if (id != m_recordId) continue;
        clearData();
        changed = true;
        break;
    }
    // Set even when the block held no main quest; checkComplete then answers true for any id.
    m_loaded = true;
    if (!changed) return;
    listeners.notify([](MainErrandDelegate* listener) { listener->onMainErrandSel(kChangeCode); });
}

bool MainErrandModel::checkComplete(unsigned eId) const {
    if (m_questId != 0) return eId < static_cast<unsigned>(m_questId);
    return m_loaded;
}

void MainErrandModel::destroy(MainErrandDelegate* listener) {
    listeners.removeOne(listener);
}

void MainErrandModel::clearData() {
    m_recordId = 0;
    m_questId = 0;
    m_status = false;
    m_endTime = 0;
    m_completion.clear();
    m_info.e_id = 0;
}

} // namespace Korvane
