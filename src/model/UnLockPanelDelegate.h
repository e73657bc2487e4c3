// What the opener of the feature-unlocked panel implements: told with the panel's kind when it
// closes (1 unlocked features, 2 new building kinds). Main thread only.
#pragma once

namespace Korvane {

class UnLockPanelDelegate {
public:
    virtual ~UnLockPanelDelegate() = default;
    virtual void onUnLockPanelClose(int kind) { (void)kind; }
};

} // namespace Korvane
