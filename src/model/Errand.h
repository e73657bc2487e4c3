// The tutorial and quest controller that every screen reports to. A singleton; main thread only.
// This holds the controller's session state; the tutorial overlay and the quest panels attach to it.
#pragma once

#include "frame/KvSeamSlot.h"
#include "model/ErrandViewDelegate.h"

#include <utility>
#include <vector>

namespace eng {
class Dictionary;
class Node;
} // namespace eng

namespace Korvane {

class Errand {
public:
    static Errand* instance();
    // The guide overlay and the task panel; filled by the quest folder's seams.
    static KvSeamSlot<ErrandViewDelegate>& view();

    // The quest update block of a successful reply, handed to the officer and main quest models.
    void updateCurErrandInfo(eng::Dictionary* reply);
    bool isHaveMainTask() const;
    // True while a tutorial step that locks the screen is shown.
    bool isLockScreen() const { return m_guideShown && m_curStepId != 0 && m_curStepLocks; }
    bool isGO() const { return m_go; }
    bool isUnLock(int featureId) const;
    // There is a current main quest and all its targets are complete.
    bool isMainComplete() const;
    // A tutorial guide runs; none does until the tutorial script is read.
    bool isGuide() const { return false; }
    // Set when the controller is created or cleared at logout; the hub clears it once it opened
    // the task panel after login.
    bool isFirstOpen() const { return m_firstOpen; }
    void setFirstOpen(bool firstOpen) { m_firstOpen = firstOpen; }
    // Without a main quest: the toast that there is none. The quest panels come with their screens.
    void openTaskPanel(bool direct);
    // Closes the tutorial overlay when one is shown.
    void closeGuide();
    // Windows opened in front of the guide; the list does not own them.
    void addFirstOpenPanel(eng::Node* panel);
    void removeFirstOpenPanel(eng::Node* panel);
    // Removes each listed window that still has a parent, then empties the list.
    void closeFirstOpenPanel();
    // Registers a feature button for unlock visibility and for tutorial pointing; not owned.
    void checkGuideButton(unsigned featureId, eng::Node* node);
    void registerGuideData(int id, int sub, eng::Node* node);
    eng::Node* getGuideButton(unsigned featureId) const;
    eng::Node* getGuideData(int id, int sub) const;
    // The logout reset.
    void clearData();

private:
    Errand() = default;

    std::vector<int> m_goList;
    bool m_go = false;
    std::vector<int> m_openList;
    std::vector<int> m_lockedList;
    int m_prevQuestId = 0;
    std::vector<int> m_unlockList;
    bool m_firstOpen = true;
    int m_forcedStep = 0;
    bool m_noLockStep = false;
    bool m_guideShown = false;
    int m_curStepId = 0;
    bool m_curStepLocks = true;
    bool m_taskStepPending = false;
    std::vector<eng::Node*> m_firstOpenPanels;
    std::vector<std::pair<unsigned, eng::Node*>> m_guideButtons;
    struct GuideBtnData {
        int id = 0;
        int sub = 0;
        eng::Node* node = nullptr;
    };
    std::vector<GuideBtnData> m_guideData;
};

} // namespace Korvane
