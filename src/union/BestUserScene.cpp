// The player contest scene's report: the fight's two sides and its number within the match.
#include "union/BestUserScene.h"

namespace Korvane {

void BestUserScene::onFightPanelSel(WarInfo fight) {
    KvReportInfo::s_ReportInfo.BestUserWar(this, fight.uid, fight.a_uid, fight.num);
}

void BestUserScene::BestUserWarBack() {
    reportBack();
}

} // namespace Korvane
