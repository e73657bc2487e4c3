// The world map scene singleton.
#include "world/WorldScene.h"

#include "frame/net/KvHttpPost1.h"

namespace Korvane {

bool WorldScene::s_valid = false;
bool WorldScene::isAddCountry = false;
std::vector<CountryInfo> WorldScene::countryList;

WorldScene* WorldScene::scene() {
    WorldScene* built = KvSceneSingleton<WorldScene>::scene();
    if (built) s_valid = true;
    return built;
}

void WorldScene::releasescene() {
    s_valid = false;
    KvSceneSingleton<WorldScene>::releasescene();
}

WorldScene::~WorldScene() {
    KvHttpPost1::instance()->destroy(this);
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
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCityList, "", nullptr, "");
}

} // namespace Korvane
