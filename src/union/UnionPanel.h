// The union home for members. The union model opens it in the running scene when the own-union
// reply names the player's union and records it with the tutorial controller; the window leaves
// that record when it goes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class UnionPanel : public KvPanelV2 {
public:
    UnionPanel();
    ~UnionPanel() override;

    using KvPanelV2::init;
    // The window titled with the union text, (window width - 12) x 288; false when the base fails.
    bool init() override;
    void onClose() override;
};

} // namespace Korvane
