#include "home/KvFirstScene.h"

#include "engine/Log.h"

namespace Korvane {

namespace {
KvFirstScene* s_scene = nullptr;
}

KvFirstScene* KvFirstScene::scene() {
    if (!s_scene) {
        s_scene = new KvFirstScene();
        s_scene->load();
        s_scene->init();
    }
    return s_scene;
}

bool KvFirstScene::init() {
    if (!eng::Scene::init()) return false;
    eng::log("town hub: ready");
    return true;
}

void KvFirstScene::onEnter() {
    eng::Scene::onEnter();
    if (!m_loginPending) return;
    m_loginPending = false;
    onLogin();
}

void KvFirstScene::onClearSence() {
    eng::log("town hub: feature scenes released");
}

void KvFirstScene::onLogin() {
    eng::log("town hub: login panel requested");
}

} // namespace Korvane
