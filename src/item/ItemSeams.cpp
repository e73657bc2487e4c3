/*
 * Registers the openers and handlers through which the home city, the hub, the generals window,
 * the push channel and the fight scenes reach the item windows and the tribute scene. Those
 * callers look up an entry by key, so they need not include the windows themselves. Nothing is
 * built at registration: each entry is a callback that makes its panel or asks the scene when it
 * is called. The function must therefore run before the first of those lookups.
 */
#include "item/ItemSeams.h"

#include "home/KvMenuWindows.h"
#include "item/EquipPanel.h"
#include "item/EquipSellPanel.h"
#include "item/EquipTipPanel.h"
#include "item/GetColdToCoinPanel.h"
#include "item/PackPanel.h"
#include "item/TraderPanel.h"
#include "ui/KvFightScenes.h"

#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeSeams.h"
#include "home/KvHubSeams.h"
#include "item/KvTributePanel.h"
#include "item/KvTributeScene.h"
#include "item/MarketPanel.h"
#include "ui/KvEquipWindows.h"

#include <string>

#include "engine/FinishCreate.h"

namespace Korvane {

void installItemSeams() {
    // The home city's market, over its menu.
    KvHomeSeams::windows().install(KvHomeSeams::kMarket, [](eng::Node* parent, int page) {
        // A new panel is made at each opening. It is shown only if init succeeded and finishCreate
        // gives it back.
        auto* panel = new MarketPanel();
        if (!eng::finishCreate(panel, panel->init(page))) return;
        panel->showInParent(parent, true);
    });
    KvHubSeams::Openers& openers = KvHubSeams::openers();
    openers.install(KvHubSeams::kBag, [](KvFirstScene* hub) {
        auto* panel = new PackPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, true);
    });
    openers.install(KvHubSeams::kTrader, [](KvFirstScene* hub) {
        auto* panel = new TraderPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, false);
    });
    openers.install(KvHubSeams::kGoldExchange, [](KvFirstScene* hub) {
        auto* panel = new GetColdToCoinPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, false);
    });
    // Four hub entries open the same window, each on its own page.
    const int equipPages[][2] = {{KvHubSeams::kEquip, EquipPanel::Enhance},
                                 {KvHubSeams::kEquipCompose, EquipPanel::Compose},
                                 {KvHubSeams::kEquipStar, EquipPanel::UpStar},
                                 {KvHubSeams::kEquipBaptize, EquipPanel::Reroll}};
    for (const auto& entry : equipPages) {
        // The page is captured by value, because the opener runs long after the loop and its table
        // are gone.
        const int page = entry[1];
        openers.install(entry[0], [page](KvFirstScene* hub) {
            auto* panel = new EquipPanel();
            showMenuWindow(hub, panel, panel->init(page), KvMenuShow::InPlace, true);
        });
    }
    // The generals window's equipment page: the tip of a piece and the shop.
    KvEquipWindows::tips().install(KvEquipWindows::kWindow, [](Equip* piece) {
        KvEquipWindows::Tip tip;
        auto* panel = new EquipTipPanel();
        // init fails without a piece. The panel is then released at once and the caller gets a tip
        // whose members were never filled.
        if (!panel->init(piece)) {
            panel->release();
            return tip;
        }
        // Autoreleased, so the receiver must add or retain the panel to keep it. The two buttons
        // are its descendants or null and live no longer than it does.
        panel->autorelease();
        tip.panel = panel;
        tip.putOn = panel->getPutOnButton();
        tip.takeOff = panel->getTakeOffButton();
        return tip;
    });
    KvEquipWindows::shops().install(KvEquipWindows::kWindow, [] {
        auto* panel = new EquipSellPanel();
        if (!panel->init()) return panel->release();
        // The autorelease drops the creator's reference later, so the panel is still alive while
        // showInScene takes it over.
        panel->autorelease();
        panel->showInScene(true);
    });
    KvHubSeams::destinations().install(KvFirstScene::kTributeShips, [] { return KvTributeScene::scene(); });
    KvHubSeams::releases().install("KvTributeScene", [] { KvTributeScene::releasescene(); });
    KvPushHandlers::registry().install(KvPushMessage::Type::TributeShip, [](const KvPushMessage& push) {
        std::string ship;
        // A push whose ship cannot be read is dropped before the scene is asked.
        if (!push.tributeShip(ship)) return;
        // The tribute scene takes new ships only while it runs; otherwise the push is dropped.
        if (!KvTributeScene::IsMyRun()) return;
        // A running scene does not guarantee a panel, hence the null test.
        if (KvTributePanel* panel = KvTributePanel::current()) panel->newShipEnter(ship.c_str());
    });
    KvFightScenes::running().install(KvFightScenes::Tribute, [] { return KvTributeScene::IsMyRun(); });
    KvFightScenes::exits().install(KvFightScenes::Tribute, [] {
        if (KvTributeScene* scene = KvTributeScene::current()) scene->exitWar();
    });
}

} // namespace Korvane
