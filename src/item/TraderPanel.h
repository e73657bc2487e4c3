// The travelling trader window. Its goods come with the trade feature; for now it opens and
// closes. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class TraderPanel : public KvPanelV2 {
public:
    bool init() override;
};

} // namespace Korvane
