// The player contest panel.
#include "union/BestUserPanel.h"

#include "union/BSMatchPanel.h"

namespace Korvane {

// Runs the union contest panel on the player contest's values and narrows its bracket to the
// player type.
BestUserPanel::BestUserPanel() : BestUnionPanel(ContestKind::playerContest()) {}

BSMatchPanel* BestUserPanel::getMatchPanel() const {
    return dynamic_cast<BSMatchPanel*>(BestUnionPanel::getMatchPanel());
}

} // namespace Korvane
