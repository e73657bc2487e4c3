// The player contest's support ranking.
#include "union/BSBetRankPanel.h"

namespace Korvane {

BSBetRankPanel::BSBetRankPanel() : BetRankPanel(ContestKind::playerContest()) {}

bool BSBetRankPanel::init() {
    m_touchOnPanel = true;
    return BetRankPanel::init();
}

void BSBetRankPanel::onHttpPostBack(PostInfo* info) {
    showRanks(info, "uid");
}

} // namespace Korvane
