// The daily sign-in window. Its days come with the feature; for now it opens and closes. Owned by its parent;
// main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvCheckinsPanel : public KvPanelV2 {
public:
    // Autoreleased and initialised; null on failure.
    static KvCheckinsPanel* create();
    KvCheckinsPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
