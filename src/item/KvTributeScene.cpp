#include "item/KvTributeScene.h"

#include "model/KvReportInfo.h"

namespace Korvane {

void KvTributeScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    KvSceneSingleton<KvTributeScene>::releasescene();
}

} // namespace Korvane
