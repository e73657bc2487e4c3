// The tutorial's view as the quest controller drives it: the guide overlay, the main quest panel and
// the unlock panel belong to the quest screens above the model, which install it (Errand::view()).
// The scenes and menus of the other folders answer through Errand::checks() and Errand::calls().
// Main thread only.
#pragma once

#include <vector>

namespace Korvane {

class GuideOverlay;
class KvDialogPanel;
class KvDialogPanelDelegate;
class TaskWindow;
class UnLockPanelDelegate;

class ErrandViewDelegate {
public:
    virtual ~ErrandViewDelegate() = default;
    // The overlay, initialised with tag 2 and the delegate, not yet shown; null on failure.
    virtual GuideOverlay* createGuidePanel(KvDialogPanelDelegate* delegate) = 0;
    // The main quest panel (tag 3), shown in the running scene; null on failure.
    virtual TaskWindow* createMainTaskPanel(KvDialogPanelDelegate* delegate) = 0;
    // The unlock panel of that kind, shown in the running scene; null on failure.
    virtual KvDialogPanel* createUnLockPanel(UnLockPanelDelegate* delegate, const std::vector<int>& ids,
                                             int kind) = 0;
};

} // namespace Korvane
