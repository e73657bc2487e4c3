// The VIP window (its second version). Its pages come with the VIP feature; for now it opens
// over the running scene and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvVipPanel : public KvPanelV2 {
public:
    // Creates, initialises and shows the window over the running scene.
    static void openVipPanel();
    KvVipPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
