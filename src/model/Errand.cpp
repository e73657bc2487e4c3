// The quest controller's session state and its logout reset.
#include "model/Errand.h"

#include "model/MainErrandModel.h"
#include "model/OfficerTaskListModel.h"

#include <algorithm>

namespace Korvane {

Errand* Errand::instance() {
    static Errand* s_instance = new Errand();
    return s_instance;
}

void Errand::updateCurErrandInfo(eng::Dictionary* reply) {
    OfficerTaskListModel::instance()->updateCurErrandInfo(reply);
    MainErrandModel::instance()->updateCurErrandInfo(reply);
}

bool Errand::isHaveMainTask() const {
    return MainErrandModel::instance()->getQuestId() != 0;
}

bool Errand::isUnLock(int featureId) const {
    if (std::find(m_openList.begin(), m_openList.end(), featureId) != m_openList.end()) return true;
    return std::find(m_lockedList.begin(), m_lockedList.end(), featureId) == m_lockedList.end();
}

void Errand::clearData() {
    OfficerTaskListModel::instance()->clearData();
    MainErrandModel::instance()->clearData();
    m_go = false;
    m_goList.clear();
    m_openList.clear();
    m_lockedList.clear();
    m_firstOpen = true;
    m_prevQuestId = 0;
    m_forcedStep = 0;
    m_curStepId = 0;
    m_noLockStep = false;
    m_taskStepPending = false;
}

} // namespace Korvane
