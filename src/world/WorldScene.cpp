// The world map scene singleton.
#include "world/WorldScene.h"

#include "engine/Director.h"
#include "frame/net/KvHttpPost1.h"

namespace Korvane {

WorldScene* WorldScene::s_worldScene = nullptr;
bool WorldScene::s_valid = false;
bool WorldScene::isAddCountry = false;
std::vector<CountryInfo> WorldScene::countryList;

WorldScene* WorldScene::scene() {
    if (!s_worldScene) {
        s_worldScene = new WorldScene();
        s_worldScene->init();
    }
    s_valid = true;
    return s_worldScene;
}

void WorldScene::releasescene() {
    s_valid = false;
    if (!s_worldScene) return;
    WorldScene* old = s_worldScene;
    s_worldScene = nullptr;
    old->release();
}

WorldScene::~WorldScene() {
    KvHttpPost1::instance()->destroy(this);
}

bool WorldScene::IsMyRun() {
    return s_worldScene && eng::Director::instance()->getRunningScene() == s_worldScene;
}

void WorldScene::setCityCountry(unsigned city, unsigned newCountry, int oldCountry) {
    // Without a map layer there is no city list or flag to update.
    (void)city;
    (void)newCountry;
    (void)oldCountry;
}

void WorldScene::captrue(int city, int country) {
    // Without a map layer there is no city to animate.
    (void)city;
    (void)country;
}

void WorldScene::setHp(int value) {
    (void)value;
}

void WorldScene::refreshHandler() {
    KvHttpPost1::instance()->postToUrl(this, 129, "", nullptr, "", true, false, true);
}

} // namespace Korvane
