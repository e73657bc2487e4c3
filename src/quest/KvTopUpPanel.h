// The top-up reward window, shown in the running scene. Its packs come with the feature; for
// now it opens and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvTopUpPanel : public KvPanelV2 {
public:
    KvTopUpPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
