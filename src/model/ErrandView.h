// The tutorial's view: what the quest controller asks of the screens above the model (the quest
// windows, the hub's and the home city's menus, which scene runs and whether a battle is fought).
// Each folder that owns a screen fills its entries from its seams file; installing again replaces.
// An entry that is not filled logs once and answers nothing, false or null. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Korvane {

class GuideOverlay;
class KvDialogPanel;
class KvDialogPanelDelegate;
class TaskWindow;
class UnLockPanelDelegate;

struct ErrandView {
    // Quest windows. The overlay comes initialised with tag 2, not yet shown; the task panel
    // (tag 3) comes shown in the running scene; the unlock panel comes shown with its list.
    std::function<GuideOverlay*(KvDialogPanelDelegate*)> createGuidePanel;
    std::function<TaskWindow*(KvDialogPanelDelegate*)> createMainTaskPanel;
    std::function<KvDialogPanel*(UnLockPanelDelegate*, const std::vector<int>&, int)> createUnLockPanel;

    // The town hub and the home city.
    std::function<bool()> hubRunning;
    std::function<bool()> homeRunning;
    // Re-lays the hub menu's drawers and, when the home city runs, the home menu's.
    std::function<void()> resetMenus;
    // The hub menu's quest button and the node attached to it; hiding also hides the home city
    // menu's task and officer buttons when the home city runs.
    std::function<void(bool)> showQuestButton;
    // The home city map's pending building tip, when the home city runs.
    std::function<void()> cancelCreateTip;

    // The campaign map and the elite stages.
    std::function<bool()> campaignRunning;
    std::function<bool()> eliteRunning;
    // A campaign or elite battle is being fought.
    std::function<bool()> battleFighting;

    static ErrandView& instance();
    // Logs the first time an entry is asked for and not filled.
    static void missing(const char* entry);
};

} // namespace Korvane
