// The player contest's rules window: the union contest's window with the player contest's rules
// and rewards columns. Shown in the running scene by the player contest panel; its close button
// closes it. Main thread only.
#pragma once

#include "union/BNActRwPanel.h"

namespace Korvane {

class BSActRwPanel : public BNActRwPanel {
public:
    bool init() override;
};

} // namespace Korvane
