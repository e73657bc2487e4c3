#include "battle/KvWarScene.h"

#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

bool KvWarScene::isFighting = false;

void KvWarScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    KvSceneSingleton<KvWarScene>::releasescene();
}

} // namespace Korvane
