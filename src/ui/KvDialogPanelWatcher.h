// Hears of every panel's end, however it came (its own close or a parent's clean-up), so that a
// record kept of the panel never outlives it. The panel is being destroyed: compare it, never use it.
#pragma once

namespace Korvane {

class KvDialogPanel;

class KvDialogPanelWatcher {
public:
    virtual ~KvDialogPanelWatcher() = default;
    virtual void onDialogPanelGone(KvDialogPanel* panel) = 0;
};

} // namespace Korvane
