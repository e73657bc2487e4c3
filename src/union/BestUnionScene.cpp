// The union contest scene singleton.
#include "union/BestUnionScene.h"

namespace Korvane {

BestUnionScene* BestUnionScene::s_scene = nullptr;

BestUnionScene* BestUnionScene::scene() {
    if (!s_scene) {
        s_scene = new BestUnionScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void BestUnionScene::releasescene() {
    if (!s_scene) return;
    BestUnionScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

} // namespace Korvane
