// The login gift window, shown in the running scene when the login gift list arrives. Its
// gifts come with the feature; for now it opens and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvLoginGiftPanel : public KvPanelV2 {
public:
    // Autoreleased and initialised; null on failure.
    static KvLoginGiftPanel* create();
    KvLoginGiftPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
