// The union contest's rules window: the rules on the left, the rewards on the right. Shown inside
// the contest panel; its close button closes it. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class BNActNode;
class BNRwNode;

class BNActRwPanel : public KvPanelV2 {
public:
    bool init() override;
    // The size of each of the two columns.
    static eng::Size columnSize();

    BNActNode* actNode = nullptr; // descendants
    BNRwNode* rwNode = nullptr;

protected:
    // The window around the two columns (null when they could not be built).
    bool initWith(BNActNode* act, BNRwNode* rw);
};

} // namespace Korvane
