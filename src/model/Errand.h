// The tutorial and quest controller that every screen reports to: which features the current main
// quest has unlocked, the registered feature buttons, the tutorial's next step, and the overlay,
// quest and unlock windows it opens through the tutorial's view (view(), checks(), calls()). A singleton;
// main thread only. Registered nodes are retained and dropped once their screen has let go of them.
#pragma once

#include "frame/KvSeamRegistry.h"
#include "frame/KvSeamSlot.h"
#include "model/ErrandViewDelegate.h"
#include "model/GuideData.h"
#include "model/MainErrandDelegate.h"
#include "model/UnLockPanelDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvDialogPanelWatcher.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
class Node;
} // namespace eng

namespace Korvane {

class GuideOverlay;
class KvDialogPanel;
class TaskWindow;

class Errand : public KvDialogPanelDelegate,
               public KvDialogPanelWatcher,
               public MainErrandDelegate,
               public UnLockPanelDelegate {
public:
    static constexpr int kGuidePanelTag = 2;
    static constexpr int kTaskPanelTag = 3;
    // The home city button that guide 1 keeps shown.
    static constexpr int kHomeGuideButton = 205002;

    struct GuideBtnData {
        int id = 0;
        int sub = 0;
        eng::Node* node = nullptr; // retained
    };

    // What the controller asks of the scenes above it, by key: the hub, the home city, the campaign
    // map or the elite stages run; a campaign or elite battle is being fought.
    using Checks = KvSeamRegistry<std::string, bool()>;
    static constexpr const char* kHubRuns = "hub runs";
    static constexpr const char* kHomeRuns = "home city runs";
    static constexpr const char* kCampaignRuns = "campaign map runs";
    static constexpr const char* kEliteRuns = "elite stages run";
    static constexpr const char* kBattleFought = "battle fought";
    // What it has the menus do, by key: re-lay the hub's and the home city's drawers, show or hide
    // the hub menu's quest button, cancel the home city's pending building tip, leave the campaign
    // scene by its return button (flag unused by the last two).
    using Calls = KvSeamRegistry<std::string, void(bool)>;
    static constexpr const char* kResetMenus = "reset menus";
    static constexpr const char* kShowQuestButton = "show quest button";
    static constexpr const char* kCancelCreateTip = "cancel create tip";
    static constexpr const char* kLeaveCampaign = "leave campaign";

    static Errand* instance();
    // The quest windows; filled by the quest folder's seams.
    static KvSeamSlot<ErrandViewDelegate>& view();
    static Checks& checks();
    static Calls& calls();

    // The quest update block of a reply, handed to the officer and main quest models.
    void updateCurErrandInfo(eng::Dictionary* reply);
    void registerGuideData(int id, int sub, eng::Node* node);
    GuideBtnData* getGuideBtnData(int id, int sub);
    // Forgets a registration whose node is going away with the overlay's button holder.
    void unregisterGuideData(int id, int sub);
    void checkGuideButton(unsigned featureId, eng::Node* node);
    eng::Node* getGuideButton(unsigned featureId);
    void refreshGuideButton();
    bool isUnLock(int featureId) const;

    void guideStepFinish();
    void openTaskPanel(bool direct);
    void mainUpdateOpenBox();
    void createGuidePanel();
    void createMainTaskPanel();
    void createUnLockPanel(const std::vector<int>& list, int kind);
    void closeGuide();
    void showGuideHandAnim();
    void hideGuideHandAnim();
    void resetGuideNode();

    // Windows opened at login that close together; not owned: a window forgets its record when it is
    // destroyed, however that comes.
    void addFirstOpenPanel(KvDialogPanel* panel);
    void removeFirstOpenPanel(KvDialogPanel* panel);
    void closeFirstOpenPanel();

    bool isLockScreen() const;
    // As the game has it: false only for a button the current step lists with its disable flag
    // set, true for every other button.
    bool isGuideDisable(int btnId) const;
    bool isGO() const { return m_go; }
    bool isHaveMainTask() const;
    bool isMainComplete() const;
    bool checkTargetIsComplete(int kind) const;
    int getCurrentStageID() const;

    bool isGuide();
    bool isMoveGuide();
    bool isBuildGuide();
    bool isOfficerGuide();
    bool isSkillGuide();
    bool isMarketGuide();
    bool isGeneralGuide();
    bool isEliteGuide();
    bool isEquipGuide();
    bool isLegionGuide();
    bool isWarGuide();
    bool isUpOfficical();
    bool isCateGuide();

    bool isStepFinish() const { return m_curStep.id == 0; }
    bool isTaskGuideStep() const { return m_curStep.logicType == stepData::kTaskLogic; }
    bool isWarGuideStep() const { return m_curStep.logicType == stepData::kWarLogic; }
    bool isNextTaskGuide();
    bool isUpLevTask() const;

    GuideData getGuideData(int guideId);
    stepData getGuideNextStepData();
    stepData getGuideStepData();

    void onMainErrandSel(unsigned code) override;
    void onUnLockPanelClose(int kind) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    // A quest window being destroyed, closed or not (its scene went): the controller forgets it.
    void windowGone(GuideOverlay* overlay);
    void windowGone(TaskWindow* panel);
    void windowGone(KvDialogPanel* panel);
    void onDialogPanelGone(KvDialogPanel* panel) override { windowGone(panel); }

    // The logout reset; the button registrations survive it.
    void clearData();

    // Written by the overlay as it steps.
    void setForcedStep(int step) { m_forcedStep = step; }
    int getForcedStep() const { return m_forcedStep; }
    void setNoLockStep(bool noLock) { m_noLockStep = noLock; }
    bool isNoLockStep() const { return m_noLockStep; }
    void setCurStep(const stepData& step) { m_curStep = step; }
    const stepData& getCurStep() const { return m_curStep; }
    void setTaskStepPending(bool pending) { m_taskStepPending = pending; }
    bool isTaskStepPending() const { return m_taskStepPending; }
    // Set at creation and at logout; the hub clears it once it opened the task panel after login.
    bool isFirstOpen() const { return m_firstOpen; }
    void setFirstOpen(bool firstOpen) { m_firstOpen = firstOpen; }

    GuideOverlay* getGuidePanel() const { return m_guidePanel; }
    TaskWindow* getTaskPanel() const { return m_taskPanel; }
    KvDialogPanel* getUnLockPanel() const { return m_unlockPanel; }
    const std::vector<int>& getGoList() const { return m_goList; }
    const std::vector<int>& getOpenList() const { return m_openList; }
    const std::vector<int>& getLockedList() const { return m_lockedList; }
    const std::vector<int>& getUnlockList() const { return m_unlockList; }

private:
    Errand();
    // Drops registrations whose node only this controller still holds.
    void pruneButtons();
    bool guideIdIn(std::initializer_list<int> ids);
    int currentGuideId();
    void closeTaskPanel();
    void removeTaskPanel();
    void removeUnLockPanel();
    bool battleFighting() const;
    bool tutorialScene() const;

    GuideOverlay* m_guidePanel = nullptr;   // owned by its parent
    KvDialogPanel* m_unlockPanel = nullptr; // owned by its parent
    TaskWindow* m_taskPanel = nullptr;      // owned by its parent
    std::vector<int> m_goList;
    bool m_go = false;
    std::map<unsigned, eng::Node*> m_guideButtons; // retained
    std::vector<int> m_openList;
    std::vector<int> m_lockedList;
    std::vector<std::unique_ptr<GuideBtnData>> m_guideBtnData;
    int m_prevQuestId = 0;
    std::vector<int> m_unlockList;
    std::vector<KvDialogPanel*> m_firstOpenPanels;
    bool m_firstOpen = true;
    int m_forcedStep = 0;
    bool m_noLockStep = false;
    stepData m_curStep;
    bool m_taskStepPending = false;
};

} // namespace Korvane
