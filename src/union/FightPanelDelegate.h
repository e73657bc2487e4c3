// Told that a contest fight was chosen for replay.
#pragma once

#include "union/WarInfo.h"

namespace Korvane {

class FightPanelDelegate {
public:
    virtual ~FightPanelDelegate() = default;
    virtual void onFightPanelSel(WarInfo fight) = 0;
};

} // namespace Korvane
