// The home city map's part in the catalogue and move tutorials: the catalogue's building is proposed
// on the cell the tutorial names, with the bar's confirm button as its next target, and a failed
// tutorial move puts the drag target back over the building.
#include "home/KvHomeLayer.h"

#include "home/KvBuild.h"
#include "home/KvBuildTip.h"
#include "model/Errand.h"
#include "model/KvBuildRes.h"
#include "model/KvHomeInfo.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Log.h"

namespace Korvane {

void KvHomeLayer::placeForGuide(KvBuildRes* kind) {
    Errand* errand = Errand::instance();
    const stepData next = errand->getGuideNextStepData();
    const int size = kind->size > 0 ? kind->size : 1;
    // The step names a cell: its column, and its row lowered by the footprint.
    const int col = static_cast<int>(next.logicPoint.x);
    const int row = static_cast<int>(next.logicPoint.y) + (size - 1) * 2;
    if (!KvHomeInfo::isInsideMap(col, row))
        eng::logWarning("KvHomeLayer", "home city: the tutorial's cell (%d, %d) lies outside the map", col,
                        row);
    eng::Point at = nodeToPoint(col, row);
    at.y -= static_cast<float>(size - 1) * kHalfTile;
    onCreatBuild(kind, at);
    if (m_tip && m_tip->getConfirmButton()) errand->registerGuideData(205005, 0, m_tip->getConfirmButton());
    errand->guideStepFinish();
}

void KvHomeLayer::putGuideDragBack(const KvBuild* node) {
    KvButton* drag = m_tip ? m_tip->getGuideDrag() : nullptr;
    if (!drag || !node) return;
    const KvBuildId* b = node->getBuildId();
    const float h = node->getSprite() ? node->getSprite()->getContentSize().height : 0;
    drag->setPosition(eng::Point(b->anchor().x, b->anchor().y + h / 2));
}

} // namespace Korvane
