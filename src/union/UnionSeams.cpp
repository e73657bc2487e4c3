#include "union/UnionSeams.h"

#include "engine/Director.h"
#include "engine/TransitionFade.h"
#include "home/KvMenuWindows.h"
#include "union/KvFriendPanel.h"
#include "union/RankPanel.h"

#include "home/KvHubSeams.h"
#include "union/BestUnionScene.h"
#include "union/BestUserScene.h"
#include "union/SportsScene.h"

namespace Korvane {

void installUnionSeams() {
    KvHubSeams::Openers& openers = KvHubSeams::openers();
    openers.install(KvHubSeams::kRankings, [](KvFirstScene* hub) {
        auto* panel = new RankPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InScene, false);
    });
    openers.install(KvHubSeams::kFriends, [](KvFirstScene* hub) {
        KvFirstMenuLayer* menu = hub ? hub->getMenu() : nullptr;
        if (!menu) return;
        auto* panel = new KvFriendPanel();
        if (!panel->init()) {
            panel->release();
            return;
        }
        panel->autorelease();
        panel->setFriendDelegate(menu->getFriendDelegate());
        panel->m_panelDelegate = menu;
        panel->showInParent(menu, true);
        Errand::instance()->addFirstOpenPanel(panel);
        menu->friendPanelOpened(panel);
    });
    // The contests replace the running scene, fading through white.
    auto fadeTo = [](eng::Scene* scene) {
        if (!scene) return;
        eng::Director* director = eng::Director::instance();
        director->replaceScene(eng::TransitionFade::create(0.3f, scene, eng::Color3B::WHITE));
    };
    openers.install(KvHubSeams::kPlayerContest, [fadeTo](KvFirstScene*) { fadeTo(BestUserScene::scene()); });
    openers.install(KvHubSeams::kUnionContest, [fadeTo](KvFirstScene*) { fadeTo(BestUnionScene::scene()); });
    openers.install(KvHubSeams::kArena, [fadeTo](KvFirstScene*) { fadeTo(SportsScene::scene()); });
    KvHubSeams::Releases& releases = KvHubSeams::releases();
    releases.install("BestUnionScene", [] { BestUnionScene::releasescene(); });
    releases.install("BestUserScene", [] { BestUserScene::releasescene(); });
    releases.install("SportsScene", [] { SportsScene::releasescene(); });
}

} // namespace Korvane
