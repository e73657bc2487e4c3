// The daily activity window, shown in the running scene when the daily activity data
// arrives. Its rows come with the feature; for now it opens and closes. Owned by its parent; main thread
// only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvActivePanel : public KvPanelV2 {
public:
    KvActivePanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
