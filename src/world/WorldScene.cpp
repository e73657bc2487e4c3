// The world map scene singleton.
#include "world/WorldScene.h"

#include "frame/net/KvHttpPost1.h"

namespace Korvane {

WorldScene* WorldScene::s_worldScene = nullptr;
bool WorldScene::s_valid = false;
bool WorldScene::isAddCountry = false;
std::vector<CountryInfo> WorldScene::countryList;

WorldScene* WorldScene::scene() {
    if (!s_worldScene) s_worldScene = new WorldScene();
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
    // The scene is never the running one until its screens exist.
    return false;
}

void WorldScene::setCityCountry(unsigned city, unsigned newCountry, int oldCountry) {
    (void)city;
    (void)newCountry;
    (void)oldCountry;
    if (!m_mapLayerBuilt) return;
}

void WorldScene::captrue(int city, int country) {
    (void)city;
    (void)country;
    if (!m_mapLayerBuilt) return;
}

void WorldScene::setHp(int value) {
    (void)value;
}

void WorldScene::refreshHandler() {
    KvHttpPost1::instance()->postToUrl(this, 129, "", nullptr, "", true, false, true);
}

} // namespace Korvane
