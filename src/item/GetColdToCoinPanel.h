// The gold-to-coin exchange window. It holds its own picture sheet from construction to
// destruction; the exchange comes with the trade feature. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class GetColdToCoinPanel : public KvPanelV2 {
public:
    GetColdToCoinPanel();
    ~GetColdToCoinPanel() override;

    bool init() override;
};

} // namespace Korvane
