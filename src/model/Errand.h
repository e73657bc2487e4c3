// The tutorial and quest controller that every screen reports to. A singleton; main thread only.
// This holds the controller's session state; the tutorial overlay and the quest panels attach to it.
#pragma once

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class Errand {
public:
    static Errand* instance();

    // The quest update block of a successful reply, handed to the officer and main quest models.
    void updateCurErrandInfo(eng::Dictionary* reply);
    bool isHaveMainTask() const;
    // True while a tutorial step that locks the screen is shown.
    bool isLockScreen() const { return m_guideShown && m_curStepId != 0 && m_curStepLocks; }
    bool isGO() const { return m_go; }
    bool isUnLock(int featureId) const;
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
};

} // namespace Korvane
