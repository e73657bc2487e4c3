#include "battle/KvEliteScene.h"

#include "engine/Director.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

KvEliteScene* KvEliteScene::s_scene = nullptr;
bool KvEliteScene::isFighting = false;

KvEliteScene* KvEliteScene::scene() {
    if (!s_scene) {
        s_scene = new KvEliteScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void KvEliteScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    if (!s_scene) return;
    KvEliteScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

bool KvEliteScene::IsMyRun() {
    return s_scene && eng::Director::instance()->getRunningScene() == s_scene;
}

} // namespace Korvane
