// The officer rank window, shown inside the main menu or the home menu and recorded with the
// tutorial controller. Its ranks come with the feature; for now it opens and closes. Owned by its parent;
// main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class OfficerPanel : public KvPanelV2 {
public:
    OfficerPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
