#include "home/KvHomeScene.h"

#include "engine/Director.h"

namespace Korvane {

KvHomeScene* KvHomeScene::s_scene = nullptr;

KvHomeScene* KvHomeScene::scene() {
    if (!s_scene) {
        s_scene = new KvHomeScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void KvHomeScene::releasescene() {

    if (!s_scene) return;
    KvHomeScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

bool KvHomeScene::IsMyRun() {
    return s_scene && eng::Director::instance()->getRunningScene() == s_scene;
}

} // namespace Korvane
