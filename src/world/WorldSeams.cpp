#include "world/WorldSeams.h"

#include "home/KvMenuWindows.h"
#include "ui/KvFightScenes.h"
#include "world/AddCountryPanel.h"
#include "world/SelectCountryPanel.h"

#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "home/KvHubSeams.h"
#include "model/UserData.h"
#include "world/WorldScene.h"

#include "engine/FinishCreate.h"

namespace Korvane {

namespace {
// The hub's Goto code for country joining.
constexpr int kAddCountryCode = 22;
} // namespace

void installWorldSeams() {
    KvHubSeams::countryJoining().install(0, [](KvFirstMenuLayer* menu, std::vector<CountryInfo> countries) {
        if (!menu) return;
        WorldScene::isAddCountry = false;
        auto* panel = new AddCountryPanel();
        if (!panel->init(std::move(countries))) {
            panel->release();
            return;
        }
        panel->autorelease();
        panel->showInParent(menu, true);
    });
    // The bag's change-country prop, once confirmed, opens the change over the running scene.
    KvHubSeams::sceneWindows().install(KvHubSeams::kChangeCountry, [] {
        auto* panel = new SelectCountryPanel();
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInScene(true);
    });
    KvHubSeams::destinations().install(KvFirstScene::kWorldMap, [] { return WorldScene::scene(); });
    KvHubSeams::releases().install("WorldScene", [] { WorldScene::releasescene(); });
    KvHubSeams::openers().install(kAddCountryCode, [](KvFirstScene* hub) {
        KvFirstMenuLayer* menu = hub ? hub->getMenu() : nullptr;
        if (!menu) return;
        WorldScene::isAddCountry = false;
        menu->addCountry(WorldScene::countryList);
    });
    // A player who still has to join a country is sent to country joining on every return to the hub.
    KvHubSeams::entryChecks().install("WorldScene", [](KvFirstScene*) {
        if (WorldScene::isAddCountry) KvFirstScene::Goto(kAddCountryCode);
    });
    KvPushHandlers::Registry& pushes = KvPushHandlers::registry();
    pushes.install(KvPushMessage::Type::CityCaptured, [](const KvPushMessage& push) {
        int city = 0, newCountry = 0, oldCountry = 0;
        if (!push.cityCaptured(city, newCountry, oldCountry) || !WorldScene::IsMyRun()) return;
        WorldScene* world = WorldScene::scene();
        world->setCityCountry(static_cast<unsigned>(city), static_cast<unsigned>(newCountry), oldCountry);
        world->captrue(city, newCountry);
    });
    pushes.install(KvPushMessage::Type::OwnHp, [](const KvPushMessage& push) {
        int uid = 0, value = 0;
        if (!push.ownHp(uid, value) || uid != UserData::instance()->getUid() || !WorldScene::IsMyRun())
            return;
        WorldScene::scene()->setHp(value);
    });
    // Only a world map that exists reloads its cities at midnight; the reset must not build one.
    UserData::dailyResets().install("WorldScene", [] {
        if (WorldScene* world = WorldScene::current()) world->refreshHandler();
    });
    KvFightScenes::running().install(KvFightScenes::World, [] { return WorldScene::IsMyRun(); });
}

} // namespace Korvane
