// The world map's help text.
#include "world/WorldHelpPanel.h"

#include "engine/FinishCreate.h"

namespace Korvane {

WorldHelpPanel* WorldHelpPanel::create() {
    auto* panel = new WorldHelpPanel();
    return eng::finishCreate(panel, panel->init());
}

} // namespace Korvane
