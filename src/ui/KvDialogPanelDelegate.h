// What the opener of a panel implements to learn that it has opened and that it closes. Panels
// never retain their delegate. Main thread only.
#pragma once

namespace Korvane {

class KvDialogPanel;

class KvDialogPanelDelegate {
public:
    virtual ~KvDialogPanelDelegate() = default;

    // Told before the panel leaves its parent.
    virtual void onDialogPanelClose(KvDialogPanel* panel) { (void)panel; }
    // Told at the end of the pop-in.
    virtual void onDialogPanelOpen(KvDialogPanel* panel) { (void)panel; }
};

} // namespace Korvane
