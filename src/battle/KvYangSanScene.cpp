#include "battle/KvYangSanScene.h"

#include "engine/Director.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

KvYangSanScene* KvYangSanScene::s_scene = nullptr;

KvYangSanScene* KvYangSanScene::scene() {
    if (!s_scene) {
        s_scene = new KvYangSanScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void KvYangSanScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    if (!s_scene) return;
    KvYangSanScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

bool KvYangSanScene::IsMyRun() {
    return s_scene && eng::Director::instance()->getRunningScene() == s_scene;
}

} // namespace Korvane
