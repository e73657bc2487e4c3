// The arena scene singleton.
#include "union/SportsScene.h"

namespace Korvane {

SportsScene* SportsScene::s_scene = nullptr;

SportsScene* SportsScene::scene() {
    if (!s_scene) {
        s_scene = new SportsScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

void SportsScene::releasescene() {
    if (!s_scene) return;
    SportsScene* old = s_scene;
    s_scene = nullptr;
    old->release();
}

} // namespace Korvane
