// The union contest scene's report: the fight's two sides.
#include "union/BestUnionScene.h"

namespace Korvane {

void BestUnionScene::onFightPanelSel(WarInfo fight) {
    KvReportInfo::s_ReportInfo.getWarReport2(this, fight.uid, fight.a_uid);
}

void BestUnionScene::getWarReportBack() {
    reportBack();
}

} // namespace Korvane
