// The quest controller: unlock lists, registered buttons, the tutorial's next step and the windows
// it opens through the tutorial's view.
#include "model/Errand.h"

#include "model/GuideConfig.h"
#include "model/GuideOverlay.h"
#include "model/GuideScript.h"
#include "model/KvHomeInfo.h"
#include "model/MainErrandModel.h"
#include "model/OfficerTaskListModel.h"
#include "model/TaskWindow.h"
#include "model/UserData.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvMessageTip.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>

namespace Korvane {

namespace {

// Turns changes in the main quest into tutorial steps and windows. A quest report reaches
// onMainErrandSel, which rebuilds the unlock lists and either shows newly unlocked features or
// lets mainUpdateOpenBox choose between the quest window and the overlay. The step shown comes
// from getGuideNextStepData, which takes a forced step first and otherwise the first step with an
// unfinished target. Window pointers are borrowed, so closing and destruction are both reported
// back here to clear them, while registered button nodes are retained and pruned. Automatic
// opening stays off until the first-open flag is cleared after login.
constexpr int kGuideMoved = 5;
constexpr int kGuideCampaign = 25;
constexpr int kTargetCampaignStage = 7;
constexpr int kTaskDialogId = 14;

bool ask(const char* check) {
    return Errand::checks().call(check);
}

void tell(const char* call, bool flag = false) {
    Errand::calls().call(call, flag);
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool hasTaskButton(const stepData& step) {
    return std::any_of(step.btns.begin(), step.btns.end(),
                       [](const btnData& b) { return b.dialogId == kTaskDialogId; });
}

} // namespace

// The slot is built on first use and never destroyed, so it can be filled or read at any point of
// static initialisation or shutdown. checks() and calls() follow the same pattern.
KvSeamSlot<ErrandViewDelegate>& Errand::view() {
    static auto* s_view = new KvSeamSlot<ErrandViewDelegate>("Errand view");
    return *s_view;
}

Errand::Checks& Errand::checks() {
    static auto* s_checks = new Checks("Errand checks");
    return *s_checks;
}

Errand::Calls& Errand::calls() {
    static auto* s_calls = new Calls("Errand calls");
    return *s_calls;
}

Errand* Errand::instance() {
    static Errand* s_instance = new Errand();
    return s_instance;
}

// The listener list and the watcher keep a raw pointer to this object, which holds because
// instance() never deletes it.
Errand::Errand() {
    MainErrandModel::instance()->listeners.push_back(this);
    KvDialogPanel::watcher().install(this);
}

void Errand::updateCurErrandInfo(eng::Dictionary* reply) {
    OfficerTaskListModel::instance()->updateCurErrandInfo(reply);
    MainErrandModel::instance()->updateCurErrandInfo(reply);
    // Both models must have taken the reply before this test, since it reads the quest id the main
    // model has just updated. With no main quest left, the menu button is hidden and an open quest
    // window is dropped.
    if (isHaveMainTask()) return;
    tell(kShowQuestButton, false);
    removeTaskPanel();
}

// ---- registrations

void Errand::pruneButtons() {
    // A node is gone from its screen when the references left are the ones held here.
    std::map<eng::Node*, unsigned> held;
    // Counts how many references this controller holds on each node across both containers,
    // because one node may be registered under several keys. A node with two registrations and a
    // reference count of 2 is held by nobody else and goes; at a count of 3 something outside
    // still uses it and both registrations stay.
    for (const auto& entry : m_guideButtons)
        ++held[entry.second];
    for (const auto& data : m_guideBtnData) {
        if (data->node) ++held[data->node];
    }
    // A null node is never an orphan, so a record registered without a node survives pruning.
    auto orphan = [&held](eng::Node* node) { return node && node->getReferenceCount() <= held[node]; };
    for (auto it = m_guideButtons.begin(); it != m_guideButtons.end();) {
        if (!orphan(it->second)) {
            ++it;
            continue;
        }
        // The node is copied out and its entry erased before the release, which may destroy it.
        // The held count falls together with the reference count, so further registrations of the
        // same node are still recognised as orphans.
        eng::Node* node = it->second;
        it = m_guideButtons.erase(it);
        --held[node];
        node->release();
    }
    for (auto it = m_guideBtnData.begin(); it != m_guideBtnData.end();) {
        eng::Node* node = (*it)->node;
        if (!orphan(node)) {
            ++it;
            continue;
        }
        it = m_guideBtnData.erase(it);
        --held[node];
        node->release();
    }
}

// Replaces the node of an existing id and sub pair, or adds a record. A null node is accepted and
// leaves the record with no node.
void Errand::registerGuideData(int id, int sub, eng::Node* node) {
    pruneButtons();
    if (id == kHomeGuideButton && sub == 0 && node) node->setVisible(currentGuideId() == 1);
    // Retained before the lookup for two reasons: the lookup prunes, and this extra reference is
    // not yet counted as held, so the new node cannot be dropped there. It also keeps the node
    // alive when the same one is registered again and its old reference is released.
    if (node) node->retain();
    if (GuideBtnData* data = getGuideBtnData(id, sub)) {
        if (data->node) data->node->release();
        data->node = node;
        return;
    }
    auto data = std::make_unique<GuideBtnData>();
    data->id = id;
    data->sub = sub;
    data->node = node;
    m_guideBtnData.push_back(std::move(data));
}

// The returned record belongs to this controller. It survives growth of the list but not a later
// prune or unregister, so callers should not keep the pointer.
Errand::GuideBtnData* Errand::getGuideBtnData(int id, int sub) {
    pruneButtons();
    for (const auto& data : m_guideBtnData) {
        if (data->id == id && data->sub == sub) return data.get();
    }
    return nullptr;
}

void Errand::unregisterGuideData(int id, int sub) {
    for (auto it = m_guideBtnData.begin(); it != m_guideBtnData.end(); ++it) {
        if ((*it)->id != id || (*it)->sub != sub) continue;
        eng::Node* node = (*it)->node;
        m_guideBtnData.erase(it);
        if (node) node->release();
        return;
    }
}

// With a null node nothing is registered, but the visibility of the existing buttons is still
// refreshed.
void Errand::checkGuideButton(unsigned featureId, eng::Node* node) {
    pruneButtons();
    if (node) {
        node->retain();
        auto it = m_guideButtons.find(featureId);
        if (it != m_guideButtons.end()) {
            it->second->release();
            it->second = node;
        } else {
            m_guideButtons[featureId] = node;
        }
    }
    refreshGuideButton();
}

eng::Node* Errand::getGuideButton(unsigned featureId) {
    pruneButtons();
    auto it = m_guideButtons.find(featureId);
    return it == m_guideButtons.end() ? nullptr : it->second;
}

void Errand::refreshGuideButton() {
    pruneButtons();
    for (const auto& entry : m_guideButtons)
        entry.second->setVisible(isUnLock(static_cast<int>(entry.first)));
    tell(kResetMenus);
}

// The open list wins over the locked list, and a feature found in neither counts as unlocked. With
// both lists empty, as after clearData, every feature is therefore unlocked.
bool Errand::isUnLock(int featureId) const {
    if (contains(m_openList, featureId)) return true;
    return !contains(m_lockedList, featureId);
}

// ---- questions

bool Errand::isLockScreen() const {
    return m_guidePanel && m_curStep.id != 0 && m_curStep.lockScreen;
}

bool Errand::isGuideDisable(int btnId) const {
    for (const btnData& b : m_curStep.btns) {
        if (b.id == btnId && b.disable != 0) return false;
    }
    return true;
}

bool Errand::isHaveMainTask() const {
    return MainErrandModel::instance()->getQuestId() != 0;
}

// Without a main quest the answer is false, whereas checkTargetIsComplete answers true in that
// case.
bool Errand::isMainComplete() const {
    const MainErrandModel* main = MainErrandModel::instance();
    if (main->getQuestId() == 0) return false;
    // The longer of the two lists sets the count, so a target with no progress entry blocks
    // completion. With 3 targets and 2 entries, both done, index 2 has no entry and the result is
    // false.
    std::size_t targets = std::max(main->info().target().size(), main->completion().size());
    for (std::size_t i = 0; i < targets; ++i) {
        if (i >= main->completion().size() || !main->completion()[i].done) return false;
    }
    return true;
}

// Looks at the targets whose first number is the given kind. If the quest has none of that kind
// the result is true, which makes getGuideNextStepData pass over steps waiting for it.
bool Errand::checkTargetIsComplete(int kind) const {
    const MainErrandModel* main = MainErrandModel::instance();
    if (main->getQuestId() == 0) return true;
    const std::vector<std::vector<int>> targets = main->info().target();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].empty() || targets[i][0] != kind) continue;
        // A target the server reported no progress for is not complete.
        if (i >= main->completion().size() || !main->completion()[i].done) return false;
    }
    return true;
}

// The checks run in this order and the first that holds decides. 1 is the fallback when none of
// the three scenes runs, whether or not the hub does.
int Errand::getCurrentStageID() const {
    if (ask(kHomeRuns)) return 2;
    if (ask(kCampaignRuns)) return 3;
    if (ask(kEliteRuns)) return 4;
    return 1;
}

bool Errand::battleFighting() const {
    return ask(kBattleFought);
}

bool Errand::tutorialScene() const {
    return ask(kHubRuns) || ask(kHomeRuns) || ask(kCampaignRuns) || ask(kEliteRuns);
}

// Guides are looked up by main quest id, and the id of the guide found is returned. 0 means there
// is no main quest; guideIdIn and isGuide treat any id that is not positive as no guide.
int Errand::currentGuideId() {
    int questId = MainErrandModel::instance()->getQuestId();
    if (questId == 0) return 0;
    return getGuideData(questId).id;
}

bool Errand::guideIdIn(std::initializer_list<int> ids) {
    int id = currentGuideId();
    return id > 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Errand::isGuide() {
    return isHaveMainTask() && !isMainComplete() && currentGuideId() > 0;
}

bool Errand::isMoveGuide() {
    return guideIdIn({kGuideMoved});
}

bool Errand::isBuildGuide() {
    return guideIdIn({1, 2, 3, 4, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
}

bool Errand::isOfficerGuide() {
    return guideIdIn({50});
}

bool Errand::isSkillGuide() {
    return guideIdIn({44});
}

bool Errand::isMarketGuide() {
    return guideIdIn({7, 8, 24, 43});
}

bool Errand::isGeneralGuide() {
    return guideIdIn({41, 96});
}

bool Errand::isEliteGuide() {
    return guideIdIn({29});
}

bool Errand::isEquipGuide() {
    return guideIdIn({26, 28, 33, 52});
}

bool Errand::isLegionGuide() {
    return guideIdIn({10, 31, 42, 45, 57, 58, 59, 60, 64, 65, 66});
}

bool Errand::isWarGuide() {
    return guideIdIn({10, kGuideCampaign, 27, 32, 34});
}

bool Errand::isUpOfficical() {
    return guideIdIn({9, 30});
}

// Depends on the step as well as the guide, so the answer changes as the overlay moves m_curStep
// on.
bool Errand::isCateGuide() {
    int id = currentGuideId();
    int step = m_curStep.id;
    if (id == 1) return step >= 10 && step <= 14;
    if (id == 6 || id == 18 || id == 19) return step >= 2 && step <= 5;
    if (id == 7) return step >= 8 && step <= 11;
    return false;
}

bool Errand::isNextTaskGuide() {
    return hasTaskButton(getGuideNextStepData());
}

bool Errand::isUpLevTask() const {
    static const std::vector<int> kLevelQuests = {51,  95,  106, 114, 127, 137, 145,
                                                  158, 170, 186, 207, 221, 230, 241};
    return contains(kLevelQuests, MainErrandModel::instance()->getQuestId());
}

// ---- the script and its steps

GuideData Errand::getGuideData(int guideId) {
    return GuideScript::instance()->getGuideData(guideId);
}

// Picks the step to show next, or an empty step with id 0 when there is no quest or nothing is
// left. It is not a pure query: it can rewrite m_forcedStep, so even isNextTaskGuide may move the
// tutorial on.
stepData Errand::getGuideNextStepData() {
    const MainErrandModel* main = MainErrandModel::instance();
    if (main->getQuestId() == 0) return stepData();
    GuideData guide = getGuideData(main->getQuestId());
    // On the campaign map, a forced step 3 of this guide is moved to the block of the first
    // unfinished stage target among the first three. Index 0 keeps step 3, index 1 gives 3 + 4 = 7
    // and index 2 gives 11. Once the value is no longer 3 this does not run again.
    if (guide.id == kGuideCampaign && m_forcedStep == 3 && ask(kCampaignRuns)) {
        const std::vector<std::vector<int>> targets = main->info().target();
        for (std::size_t i = 0; i < targets.size() && i < 3; ++i) {
            if (targets[i].empty() || targets[i][0] != kTargetCampaignStage) continue;
            if (i < main->completion().size() && main->completion()[i].done) continue;
            m_forcedStep = 3 + 4 * static_cast<int>(i);
            break;
        }
    }
    // A forced step is returned whatever the state of its target. An id missing from the script
    // yields an empty step instead of falling back to the target search below.
    if (m_forcedStep != 0) {
        for (const stepData& step : guide.steps) {
            if (step.id == m_forcedStep) return step;
        }
        eng::logWarning("Errand", "guide %d has no step %d", guide.id, m_forcedStep);
        return stepData();
    }
    for (const stepData& step : guide.steps) {
        // Steps are tried in script order. One marked kNeverComplete is always taken when reached,
        // so the steps after it can be reached only by forcing them.
        if (step.target == stepData::kNeverComplete || !checkTargetIsComplete(step.target)) return step;
    }
    return stepData();
}

stepData Errand::getGuideStepData() {
    // The step is kept once found. It is looked up again only while the current id is 0, so later
    // quest progress does not change it here.
    if (m_curStep.id == 0) m_curStep = getGuideNextStepData();
    return m_curStep;
}

// ---- the windows

void Errand::guideStepFinish() {
    if (!m_guidePanel) return;
    if (!isGuide() && m_curStep.id == 0) return;
    // A task step that does not lock the screen waits here until mainUpdateOpenBox marks it
    // pending, which happens when the main quest is complete.
    if (!m_curStep.lockScreen && isTaskGuideStep() && !m_taskStepPending) return;
    stepData next = getGuideNextStepData();
    // When the next step points into the quest window, that window is opened before the overlay
    // advances, so the button is there to point at. Stage 0 matches every scene; any other value
    // must equal the current stage.
    if (hasTaskButton(next) && !isTaskGuideStep() && (next.stage == 0 || next.stage == getCurrentStageID()))
        createMainTaskPanel();
    // Tested again because opening the quest window runs view code, and the overlay's pointer may
    // have been cleared by a close or destruction report meanwhile.
    if (m_guidePanel) m_guidePanel->guideStepFinish();
}

void Errand::openTaskPanel(bool direct) {
    // Set when the last quest window closed with a go request. The window is reopened and handed
    // the saved list, and the request is cleared so that it is served once.
    if (m_go) {
        createMainTaskPanel();
        if (m_taskPanel) m_taskPanel->goCurrent(m_goList);
        m_go = false;
        m_goList.clear();
        return;
    }
    int questId = MainErrandModel::instance()->getQuestId();
    GuideData guide = questId ? getGuideData(questId) : GuideData();
    // A direct call skips the tutorial and goes on to the plain quest window. Otherwise a guided
    // quest may return without opening anything: a task step must be pending, and it also waits
    // while a guided war or elite battle is being fought.
    if (!direct && guide.id > 0) {
        if (isTaskGuideStep() && !m_taskStepPending) return;
        bool guidedBattle = (isWarGuide() || isEliteGuide()) && battleFighting();
        if (isTaskGuideStep() && m_taskStepPending && guidedBattle) return;
        closeTaskPanel();
        // An existing overlay is reused with fresh script data rather than replaced by a second
        // one.
        if (m_guidePanel) {
            m_guidePanel->setRes(guide, m_forcedStep);
            m_guidePanel->show();
            m_guidePanel->step();
            return;
        }
        stepData next = getGuideNextStepData();
        bool callsTask = next.target == stepData::kNeverComplete && !next.btns.empty() &&
                         next.btns[0].dialogId == kTaskDialogId &&
                         (next.stage == 0 || next.stage == getCurrentStageID());
        // The quest window goes up before the overlay that points into it. While the first-open
        // flag is set this is held back, unless the quest is already complete.
        if (callsTask && (!m_firstOpen || isMainComplete())) {
            if (guidedBattle) return;
            createMainTaskPanel();
        }
        createGuidePanel();
        return;
    }
    if (m_taskPanel) return;
    if (isHaveMainTask()) {
        createMainTaskPanel();
        return;
    }
    // "There is no main quest at the moment."
    KvMessageTip::showWithMessage(
        KvMessageTipSuccess, nullptr,
        "\xE7\x9B\xAE\xE5\x89\x8D\xE6\x97\xA0\xE4\xB8\xBB\xE7\xBA\xBF\xE4\xBB\xBB\xE5\x8A\xA1");
}

void Errand::mainUpdateOpenBox() {
    // Nothing opens by itself outside the tutorial scenes, before the player is in the game, or
    // while the first-open flag is set.
    if (!tutorialScene() || !UserData::instance()->isInGame() || m_firstOpen) return;
    if (isMainComplete()) {
        bool fighting = battleFighting();
        if (!m_taskPanel && !isGuide() && m_curStep.id == 0 && !fighting) createMainTaskPanel();
        if (isTaskGuideStep()) {
            // Marked pending even during a battle, when no window is opened, so that a later
            // openTaskPanel or guideStepFinish gets past its waiting check.
            m_taskStepPending = true;
            if (!fighting) {
                if (m_guidePanel)
                    guideStepFinish();
                else
                    createGuidePanel();
            }
        }
        return;
    }
    if (!isGuide()) return;
    GuideData guide = getGuideData(MainErrandModel::instance()->getQuestId());
    // A real forced step means the overlay is in the middle of a sequence, which must not be
    // restarted. Only 0 and kNeverComplete pass, and both become 0 so that the next step is chosen
    // from the targets.
    if (guide.id <= 0 || (m_forcedStep != 0 && m_forcedStep != stepData::kNeverComplete)) return;
    m_forcedStep = 0;
    if (m_guidePanel) {
        m_guidePanel->setRes(guide, m_forcedStep);
        m_guidePanel->step();
    } else {
        createGuidePanel();
    }
    closeTaskPanel();
}

void Errand::createGuidePanel() {
    int questId = MainErrandModel::instance()->getQuestId();
    if (questId == 0) return;
    GuideData guide = getGuideData(questId);
    if (guide.id <= 0) return;
    ErrandViewDelegate* view = Errand::view().get();
    if (!view) return;
    if (ask(kHomeRuns)) tell(kCancelCreateTip);
    GuideOverlay* overlay = view->createGuidePanel(this);
    if (!overlay) return;
    overlay->setRes(guide, m_forcedStep);
    overlay->show();
    // Without a scene to show over, the overlay goes with the frame's pool.
    if (!overlay->asPanel()->getParent()) return;
    // Stored before step() runs, so that a close or destruction reported during the step can clear
    // it. Storing it afterwards could bring back a pointer to an overlay that has gone.
    m_guidePanel = overlay;
    overlay->step();
}

void Errand::createMainTaskPanel() {
    ErrandViewDelegate* view = Errand::view().get();
    if (!view) return;
    if (ask(kHomeRuns)) tell(kCancelCreateTip);
    TaskWindow* panel = view->createMainTaskPanel(this);
    // Only a window that was actually attached to a parent is remembered, since the parent is what
    // owns it. createUnLockPanel keeps the same rule.
    if (panel && panel->asPanel()->getParent()) m_taskPanel = panel;
}

void Errand::createUnLockPanel(const std::vector<int>& list, int kind) {
    removeTaskPanel();
    removeUnLockPanel();
    ErrandViewDelegate* view = Errand::view().get();
    if (!view) return;
    KvDialogPanel* panel = view->createUnLockPanel(this, list, kind);
    if (panel && panel->getParent()) m_unlockPanel = panel;
}

void Errand::closeGuide() {
    if (m_guidePanel) m_guidePanel->asPanel()->onClose();
    // A panel that left its parent without closing is forgotten all the same.
    m_guidePanel = nullptr;
}

void Errand::showGuideHandAnim() {
    if (m_guidePanel) m_guidePanel->showHandAnim();
}

void Errand::hideGuideHandAnim() {
    if (m_guidePanel) m_guidePanel->hideHandAnim();
}

void Errand::resetGuideNode() {
    if (m_guidePanel) m_guidePanel->resetNode();
}

// Closes through the window's own onClose, while removeTaskPanel detaches it directly.
void Errand::closeTaskPanel() {
    if (m_taskPanel) m_taskPanel->asPanel()->onClose();
    m_taskPanel = nullptr;
}

void Errand::removeTaskPanel() {
    if (!m_taskPanel) return;
    KvDialogPanel* panel = m_taskPanel->asPanel();
    // Cleared before the removal, so a close reported for this window meanwhile no longer matches
    // in onDialogPanelClose and cannot set a go request.
    m_taskPanel = nullptr;
    panel->removeFromParentAndCleanup(true);
}

void Errand::removeUnLockPanel() {
    if (!m_unlockPanel) return;
    KvDialogPanel* panel = m_unlockPanel;
    m_unlockPanel = nullptr;
    panel->removeFromParentAndCleanup(true);
}

void Errand::addFirstOpenPanel(KvDialogPanel* panel) {
    if (panel) m_firstOpenPanels.push_back(panel);
}

void Errand::removeFirstOpenPanel(KvDialogPanel* panel) {
    auto it = std::find(m_firstOpenPanels.begin(), m_firstOpenPanels.end(), panel);
    if (it != m_firstOpenPanels.end()) m_firstOpenPanels.erase(it);
}

void Errand::closeFirstOpenPanel() {
    // One at a time: a window's removal may end others of the list (its own children), which then
    // strike themselves off.
    while (!m_firstOpenPanels.empty()) {
        KvDialogPanel* panel = m_firstOpenPanels.front();
        // Struck off before the removal, so the window's own destruction report finds nothing to
        // erase. One that already lost its parent is just dropped from the list.
        m_firstOpenPanels.erase(m_firstOpenPanels.begin());
        if (panel->getParent()) panel->removeFromParent();
    }
}

// ---- what the windows and the quest model report

void Errand::onMainErrandSel(unsigned code) {
    (void)code;
    int questId = MainErrandModel::instance()->getQuestId();
    eng::logInfo("Errand", "quest: main quest %d %s", questId, isMainComplete() ? "complete" : "open");
    m_openList = GuideConfig::instance()->getUnLockData(questId);
    m_lockedList = GuideConfig::instance()->getLockData(questId);
    refreshGuideButton();
    std::vector<int> newKinds;
    KvHomeInfo::getHomeInfo()->getcatelist(UserData::instance()->getLv(), newKinds);
    m_unlockList.clear();
    // The features to announce are those of the quest just left, so they are fetched by the
    // previous id. Going from quest 12 to 13 announces the data of 12; the first report after
    // login, with previous id 0, and a repeated report of the same quest announce nothing.
    if (m_prevQuestId != 0 && m_prevQuestId != questId)
        m_unlockList = GuideConfig::instance()->getCurrentData(m_prevQuestId);
    m_prevQuestId = questId;
    // An unlock window is already up, so the list stays in m_unlockList and onUnLockPanelClose
    // shows it once that window closes.
    if (!newKinds.empty() && m_unlockPanel) return;
    if (!m_unlockList.empty())
        createUnLockPanel(m_unlockList, 1);
    else
        mainUpdateOpenBox();
}

// Kind 1 is the window showing m_unlockList, so its closing empties the list. After any other
// kind, a waiting list is shown next as kind 1, and the quest flow resumes only when that one
// closes too.
void Errand::onUnLockPanelClose(int kind) {
    removeUnLockPanel();
    if (kind == 1) {
        m_unlockList.clear();
    } else if (!m_unlockList.empty()) {
        removeTaskPanel();
        createUnLockPanel(m_unlockList, 1);
        return;
    } else if (!isHaveMainTask()) {
        return;
    }
    mainUpdateOpenBox();
}

void Errand::onDialogPanelClose(KvDialogPanel* panel) {
    if (!panel) return;
    // Both the tag and the pointer must match, so closing an older window does not clear the
    // record of the current one. The go request is read before the pointer is dropped, for the
    // next openTaskPanel to use.
    if (panel->getTag() == kTaskPanelTag && m_taskPanel && m_taskPanel->asPanel() == panel) {
        m_go = m_taskPanel->isGo();
        if (m_go)
            m_goList = m_taskPanel->getGoList();
        else
            m_goList.clear();
        m_taskPanel = nullptr;
    } else if (panel->getTag() == kGuidePanelTag && m_guidePanel && m_guidePanel->asPanel() == panel) {
        m_guidePanel = nullptr;
    }
}

void Errand::windowGone(GuideOverlay* overlay) {
    if (overlay && overlay == m_guidePanel) m_guidePanel = nullptr;
}

void Errand::windowGone(TaskWindow* panel) {
    if (panel && panel == m_taskPanel) m_taskPanel = nullptr;
}

// The window is being destroyed, so its pointer is only compared and never called through.
void Errand::windowGone(KvDialogPanel* panel) {
    if (panel && panel == m_unlockPanel) m_unlockPanel = nullptr;
    removeFirstOpenPanel(panel);
}

void Errand::clearData() {
    OfficerTaskListModel::instance()->clearData();
    MainErrandModel::instance()->clearData();
    closeFirstOpenPanel();
    closeGuide();
    removeUnLockPanel();
    removeTaskPanel();
    tell(kShowQuestButton, true);
    // Reset after the windows have been taken down, because a closing quest window can store a go
    // request, which must not carry over to the next login.
    m_go = false;
    m_goList.clear();
    m_openList.clear();
    m_lockedList.clear();
    // Both lists are empty at this point, so every button still registered becomes visible.
    refreshGuideButton();
    m_firstOpen = true;
    m_firstOpenPanels.clear();
    m_prevQuestId = 0;
    m_forcedStep = 0;
    m_curStep = stepData();
    m_noLockStep = false;
    m_taskStepPending = false;
}

} // namespace Korvane
