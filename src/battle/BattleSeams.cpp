/*
 * Registers the battle screens with the hub and the errand model, which can then open, release and
 * question them without including their headers. Every entry is a function that runs when its key
 * is used, so installing creates no scene or layer.
 */
#include "battle/BattleSeams.h"

#include "battle/KvEliteScene.h"
#include "battle/KvFigure.h"
#include "battle/KvFightLayer.h"
#include "battle/KvInvadeScene.h"
#include "battle/KvWarScene.h"
#include "battle/KvYangSanScene.h"
#include "home/KvFirstScene.h"
#include "home/KvHubSeams.h"
#include "model/Errand.h"

namespace Korvane {

void installBattleSeams() {
    KvHubSeams::Destinations& destinations = KvHubSeams::destinations();
    destinations.install(KvFirstScene::kCampaign, [] { return KvWarScene::scene(); });
    destinations.install(KvFirstScene::kTeamCampaign, [] { return KvYangSanScene::scene(); });
    destinations.install(KvFirstScene::kInvasion, [] { return KvInvadeScene::scene(); });
    destinations.install(KvFirstScene::kEliteStages, [] { return KvEliteScene::scene(); });
    // The hub that asks for the duel becomes its delegate. A layer that could not be created goes
    // back as null.
    KvHubSeams::layers().install(KvFirstScene::kDuel, [](KvFirstScene* hub) -> eng::Node* {
        KvFightLayer* duel = KvFightLayer::create(0);
        if (duel) duel->setDelegate(hub);
        return duel;
    });
    // Unlike the duel entry, the caller chooses both the mode and the delegate.
    KvHubSeams::fightLayers().install(KvHubSeams::kFightLayer,
                                      [](int mode, KvFightDelegate* delegate) -> eng::Node* {
                                          KvFightLayer* layer = KvFightLayer::create(mode);
                                          if (layer) layer->setDelegate(delegate);
                                          return layer;
                                      });
    // The figure is already in its standing action when the caller receives it.
    KvHubSeams::figures().install(KvHubSeams::kFigure, [](const std::string& name, int kind) -> eng::Node* {
        KvFigure* figure = KvFigure::figureWithResFileNoHP(name.c_str(), kind);
        if (figure) figure->setAction(KvFigure::Stand, nullptr);
        return figure;
    });
    // These keys are plain text, so the compiler cannot catch a name that differs from the one
    // used to look it up.
    KvHubSeams::Releases& releases = KvHubSeams::releases();
    releases.install("KvWarScene", [] { KvWarScene::releasescene(); });
    releases.install("KvEliteScene", [] { KvEliteScene::releasescene(); });
    releases.install("KvYangSanScene", [] { KvYangSanScene::releasescene(); });
    releases.install("KvInvadeScene", [] { KvInvadeScene::releasescene(); });
    Errand::Checks& checks = Errand::checks();
    checks.install(Errand::kCampaignRuns, [] { return KvWarScene::IsMyRun(); });
    checks.install(Errand::kEliteRuns, [] { return KvEliteScene::IsMyRun(); });
    // Both flags are read when the check is called, so the answer follows the current state, not
    // the state at installation.
    checks.install(Errand::kBattleFought, [] { return KvWarScene::isFighting || KvEliteScene::isFighting; });
    // Does nothing when no campaign scene is current; the bool argument is ignored.
    Errand::calls().install(Errand::kLeaveCampaign, [](bool) {
        if (KvWarScene* war = KvWarScene::current()) war->exitWar();
    });
}

} // namespace Korvane
