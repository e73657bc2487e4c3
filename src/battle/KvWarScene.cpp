// Where the campaign differs from the battle-scene pattern: the map, the campaign tutorial's task
// panel and the way back that the map finishes.
#include "battle/KvWarScene.h"

#include "battle/KvMapPanel.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

namespace {

KvBattleScene::Style campaignStyle() {
    KvBattleScene::Style style;
    style.logTag = "KvWarScene";
    style.backGuideButton = 205054;
    style.guide = &Errand::isWarGuide;
    style.fighting = &KvWarScene::isFighting;
    style.published = &KvWarScene::s_Loading;
    style.publishesFight = true;
    // The rebuilt map sets the bar to 100 itself once it has preloaded.
    style.backHalfFrom = 10;
    style.backEnd = 99;
    return style;
}

} // namespace

bool KvWarScene::isFighting = false;
KvLoading* KvWarScene::s_Loading = nullptr;

KvWarScene::KvWarScene() : KvBattleScene(campaignStyle()) {}

void KvWarScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    if (KvWarScene* released = current()) released->detach();
    isFighting = false;
    KvSceneSingleton<KvWarScene>::releasescene();
}

KvMapPanel* KvWarScene::getMap() const {
    return static_cast<KvMapPanel*>(panel());
}

eng::Node* KvWarScene::buildPanel() {
    KvMapPanel* map = KvMapPanel::create();
    if (map) map->m_delegate = this;
    return map;
}

void KvWarScene::onEnterTransitionDidFinish() {
    KvBattleScene::onEnterTransitionDidFinish();
    if (Errand::instance()->isWarGuide()) scheduleOnce(&KvWarScene::checkTask, 0.2f);
}

void KvWarScene::checkTask(float dt) {
    (void)dt;
    Errand* errand = Errand::instance();
    if (errand->isWarGuide()) errand->openTaskPanel(false);
}

void KvWarScene::onBackLoaded() {
    Errand* errand = Errand::instance();
    if (errand->isMainComplete() || errand->isWarGuide()) errand->openTaskPanel(false);
}

void KvWarScene::onMapFight(unsigned stageId) {
    m_stageId = static_cast<int>(stageId);
    KvReportInfo::s_ReportInfo.campaign(this, CropModelList::instance()->getCorpsId(), m_stageId);
}

void KvWarScene::campaignBack() {
    // A report with nothing to replay leaves the map as it is.
    if (reportPlayable()) enterFight();
}

} // namespace Korvane
