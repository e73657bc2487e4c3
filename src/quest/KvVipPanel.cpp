// Opening the VIP window.
#include "quest/KvVipPanel.h"

#include "quest/KvVipPanelV1.h"

namespace Korvane {

void KvVipPanel::openVipPanel() {
    auto* panel = new KvVipPanelV1();
    panel->autorelease();
    // A window whose own parts failed still shows; one whose panel base failed has nothing to show.
    if (panel->init() || panel->getFrame()) panel->showInScene(true);
}

} // namespace Korvane
