// Told by the arena panel that its back button was pressed. Main thread only.
#pragma once

namespace Korvane {

class SportsPanelDelegate {
public:
    virtual ~SportsPanelDelegate() = default;
    virtual void onSportsClose() = 0;
};

} // namespace Korvane
