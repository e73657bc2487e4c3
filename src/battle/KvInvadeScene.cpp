// Where the invasion differs from the battle-scene pattern: the invasion panel, which asks for the
// record when loaded, the wave request (229) and the replay's fixed mode; no tutorial hooks. Both
// loading screens run to the end by themselves.
#include "battle/KvInvadeScene.h"

#include "battle/KvInvadePanel.h"
#include "model/CropModelList.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

namespace {

KvBattleScene::Style invasionStyle() {
    KvBattleScene::Style style;
    style.logTag = "KvInvadeScene";
    style.published = &KvInvadeScene::s_Loading;
    style.fightStage = KvInvadeScene::kFightMode;
    return style;
}

} // namespace

KvLoading* KvInvadeScene::s_Loading = nullptr;

KvInvadeScene::KvInvadeScene() : KvBattleScene(invasionStyle()) {}

KvInvadeScene::~KvInvadeScene() {
    // No late reply may reach a scene that is gone.
    forgetPanelListeners();
}

void KvInvadeScene::releasescene() {
    // The director may still hold the scene for a while: nothing may reach it from now on.
    if (KvInvadeScene* released = current()) released->detach();
    KvSceneSingleton<KvInvadeScene>::releasescene();
    s_Loading = nullptr;
}

KvInvadePanel* KvInvadeScene::getPanel() const {
    return static_cast<KvInvadePanel*>(panel());
}

eng::Node* KvInvadeScene::buildPanel() {
    KvInvadePanel* built = KvInvadePanel::create();
    if (built) built->m_delegate = this;
    return built;
}

void KvInvadeScene::onPanelLoaded() {
    if (KvInvadePanel* shown = getPanel()) shown->onLoadOver();
}

void KvInvadeScene::forgetPanelListeners() {
    StageModelList* stages = StageModelList::instance();
    if (getPanel() && stages->listener == getPanel()) stages->listener = nullptr;
}

void KvInvadeScene::onInvadeFight(unsigned int waveId) {
    KvReportInfo::s_ReportInfo.invadeWar(this, CropModelList::instance()->getCorpsId(),
                                         static_cast<int>(waveId));
}

void KvInvadeScene::invadeWarBack() {
    // A report with nothing to replay leaves the panel as it is.
    if (reportPlayable()) enterFight();
}

} // namespace Korvane
