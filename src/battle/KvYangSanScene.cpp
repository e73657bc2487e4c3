#include "battle/KvYangSanScene.h"

#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

void KvYangSanScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    KvSceneSingleton<KvYangSanScene>::releasescene();
}

} // namespace Korvane
