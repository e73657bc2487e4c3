// The quest controller's session state and its logout reset.
#include "model/Errand.h"

#include "model/MainErrandModel.h"
#include "model/OfficerTaskListModel.h"
#include "ui/KvMessageTip.h"

#include "engine/Log.h"
#include "engine/Node.h"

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

bool Errand::isMainComplete() const {
    MainErrandModel* main = MainErrandModel::instance();
    if (main->getQuestId() == 0) return false;
    for (const CompletionStatus& target : main->completion()) {
        if (!target.done) return false;
    }
    return true;
}

void Errand::openTaskPanel(bool direct) {
    if (!isHaveMainTask()) {
        KvMessageTip::showWithMessage(
            KvMessageTipSuccess, nullptr,
            "\xE7\x9B\xAE\xE5\x89\x8D\xE6\x97\xA0\xE4\xB8\xBB\xE7\xBA\xBF\xE4\xBB\xBB\xE5\x8A\xA1");
        return;
    }
    if (ErrandViewDelegate* view = Errand::view().get()) view->openTaskPanel(direct);
}

void Errand::closeGuide() {
    if (ErrandViewDelegate* view = Errand::view().get()) view->closeGuide();
}

KvSeamSlot<ErrandViewDelegate>& Errand::view() {
    static auto* s_view = new KvSeamSlot<ErrandViewDelegate>("Errand view");
    return *s_view;
}

void Errand::addFirstOpenPanel(eng::Node* panel) {
    if (panel) m_firstOpenPanels.push_back(panel);
}

void Errand::removeFirstOpenPanel(eng::Node* panel) {
    auto it = std::find(m_firstOpenPanels.begin(), m_firstOpenPanels.end(), panel);
    if (it != m_firstOpenPanels.end()) m_firstOpenPanels.erase(it);
}

void Errand::closeFirstOpenPanel() {
    std::vector<eng::Node*> panels;
    panels.swap(m_firstOpenPanels);
    for (eng::Node* panel : panels) {
        if (panel->getParent()) panel->removeFromParent();
    }
}

void Errand::checkGuideButton(unsigned featureId, eng::Node* node) {
    if (!node) return;
    for (auto& entry : m_guideButtons) {
        if (entry.first != featureId) continue;
        entry.second = node;
        return;
    }
    m_guideButtons.emplace_back(featureId, node);
}

void Errand::registerGuideData(int id, int sub, eng::Node* node) {
    for (GuideBtnData& data : m_guideData) {
        if (data.id != id || data.sub != sub) continue;
        data.node = node;
        return;
    }
    m_guideData.push_back(GuideBtnData{id, sub, node});
}

eng::Node* Errand::getGuideButton(unsigned featureId) const {
    for (const auto& entry : m_guideButtons) {
        if (entry.first == featureId) return entry.second;
    }
    return nullptr;
}

eng::Node* Errand::getGuideData(int id, int sub) const {
    for (const GuideBtnData& data : m_guideData) {
        if (data.id == id && data.sub == sub) return data.node;
    }
    return nullptr;
}

} // namespace Korvane
