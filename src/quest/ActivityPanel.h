// The events window, shown inside the main menu. Its pages come with the events feature; for
// now it opens and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class ActivityPanel : public KvPanelV2 {
public:
    ActivityPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
