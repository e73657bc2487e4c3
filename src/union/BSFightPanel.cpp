// The player contest's fight list.
#include "union/BSFightPanel.h"

#include "union/RspMatchResult.h"

namespace Korvane {

BSFightPanel::BSFightPanel() : FightPanel(ContestKind::playerContest()) {}

void BSFightPanel::onHttpPostBack(PostInfo* info) {
    RspMatchResult rsp;
    showFights(info, rsp);
}

} // namespace Korvane
