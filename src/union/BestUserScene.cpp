// The player contest scene singleton.
#include "union/BestUserScene.h"

namespace Korvane {

BestUserScene* BestUserScene::s_scene = nullptr;

BestUserScene* BestUserScene::scene() {
    if (!s_scene) {
        s_scene = new BestUserScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void BestUserScene::releasescene() {
    if (!s_scene) return;
    BestUserScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

} // namespace Korvane
