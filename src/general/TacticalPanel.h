// The tactics window (the tactic altar). Its contents come with the generals and troops feature; for now it
// opens on its page and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class TacticalPanel : public KvPanelV2 {
public:
    TacticalPanel() = default;
    using KvPanelV2::init;
    bool init() override;
};

} // namespace Korvane
