#include "battle/KvEliteScene.h"

#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

bool KvEliteScene::isFighting = false;

void KvEliteScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    KvSceneSingleton<KvEliteScene>::releasescene();
}

} // namespace Korvane
