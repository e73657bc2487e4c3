#include "battle/KvWarScene.h"

#include "engine/Director.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

KvWarScene* KvWarScene::s_scene = nullptr;
bool KvWarScene::isFighting = false;

KvWarScene* KvWarScene::scene() {
    if (!s_scene) {
        s_scene = new KvWarScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void KvWarScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    if (!s_scene) return;
    KvWarScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

bool KvWarScene::IsMyRun() {
    return s_scene && eng::Director::instance()->getRunningScene() == s_scene;
}

} // namespace Korvane
