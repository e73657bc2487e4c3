#include "item/KvTributeScene.h"

#include "engine/Director.h"
#include "model/KvReportInfo.h"

namespace Korvane {

KvTributeScene* KvTributeScene::s_scene = nullptr;

KvTributeScene* KvTributeScene::scene() {
    if (!s_scene) {
        s_scene = new KvTributeScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void KvTributeScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    if (!s_scene) return;
    KvTributeScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

bool KvTributeScene::IsMyRun() {
    return s_scene && eng::Director::instance()->getRunningScene() == s_scene;
}

} // namespace Korvane
