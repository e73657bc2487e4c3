// The scene base and its list of live game scenes.
#include "ui/KvScene.h"

#include "ui/KvSceneSwitcher.h"

#include "engine/Director.h"

#include <algorithm>

namespace Korvane {

// Keeps a list that the constructor joins and the destructor leaves, so the engine's running scene
// can be recognised as a game scene, and passes named scene changes to the switcher when one is
// set.
std::vector<KvScene*> KvScene::s_allScenes;

KvScene::KvScene() {
    s_allScenes.push_back(this);
}

KvScene::~KvScene() {
    m_switcher = nullptr;
    auto it = std::find(s_allScenes.begin(), s_allScenes.end(), this);
    if (it != s_allScenes.end()) s_allScenes.erase(it);
}

KvScene* KvScene::getCurentScene() {
    eng::Scene* running = eng::Director::instance()->getRunningScene();
    if (!running) return nullptr;
    // Comparing addresses is enough, and the match already has the KvScene type, so the running
    // scene needs no cast.
    for (KvScene* scene : s_allScenes)
        if (scene == running) return scene;
    return nullptr;
}

bool KvScene::init() {
    return eng::Scene::init();
}

void KvScene::onEnter() {
    eng::Node::onEnter();
}

eng::Ref* KvScene::switchSceneWithArray(const char* name, eng::Array* params) {
    if (!m_switcher) return nullptr;
    return m_switcher->switchSceneWithArray(name, params);
}

} // namespace Korvane
