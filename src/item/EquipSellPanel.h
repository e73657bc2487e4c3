// The equipment shop window, opened from the generals window's equipment page. So far only its frame,
// title and box; the list of offers is not built yet. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class EquipSellPanel : public KvPanelV2 {
public:
    EquipSellPanel() = default;
    bool init() override;
};

} // namespace Korvane
