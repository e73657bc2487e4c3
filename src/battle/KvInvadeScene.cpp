#include "battle/KvInvadeScene.h"

#include "engine/Director.h"

namespace Korvane {

KvInvadeScene* KvInvadeScene::s_scene = nullptr;

KvInvadeScene* KvInvadeScene::scene() {
    if (!s_scene) {
        s_scene = new KvInvadeScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void KvInvadeScene::releasescene() {

    if (!s_scene) return;
    KvInvadeScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

bool KvInvadeScene::IsMyRun() {
    return s_scene && eng::Director::instance()->getRunningScene() == s_scene;
}

} // namespace Korvane
