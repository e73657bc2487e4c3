// Where the team campaign differs from the battle-scene pattern: the panel is handed the HUD, a
// report may come by poll, the team stage's rewards join the report's, and the way back waits for
// the new panel; no tutorial hooks and no fighting flag.
#include "battle/KvYangSanScene.h"

#include "battle/KvYangSanDisplay.h"
#include "battle/KvYangSanPanel.h"
#include "battle/KvYangSanTeamDisplay.h"
#include "engine/Log.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

namespace {

constexpr const char* kTag = "KvYangSanScene";

KvBattleScene::Style teamStyle() {
    KvBattleScene::Style style;
    style.logTag = kTag;
    style.hudBeforePanel = true;
    style.published = &KvYangSanScene::s_Loading;
    // The new panel sets the bar to 100 itself once its start-up ticks are done.
    style.backHalfFrom = 10;
    style.backEnd = 99;
    // This campaign passes no stage to the replay.
    style.fightStage = 0;
    style.badReportBox = false;
    return style;
}

} // namespace

KvLoading* KvYangSanScene::s_Loading = nullptr;

KvYangSanScene::KvYangSanScene() : KvBattleScene(teamStyle()) {}

void KvYangSanScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    // The panel of a later scene must not finish a loading screen that went with this one.
    if (KvYangSanScene* released = current()) released->detach();
    KvSceneSingleton<KvYangSanScene>::releasescene();
}

KvYangSanPanel* KvYangSanScene::getPanel() const {
    return static_cast<KvYangSanPanel*>(panel());
}

eng::Node* KvYangSanScene::buildPanel() {
    KvYangSanPanel* built = KvYangSanPanel::create(getHud());
    if (built) built->setDelegate(this);
    return built;
}

void KvYangSanScene::onYangSanFight(unsigned stageId) {
    KvReportInfo::s_ReportInfo.startWar(this, static_cast<int>(stageId));
}

void KvYangSanScene::onYangSanReport(unsigned stageId, eng::Dictionary* reply) {
    KvReportInfo::s_ReportInfo.setTeamReport(static_cast<int>(stageId), reply);
    startWarBack();
}

void KvYangSanScene::startWarBack() {
    KvYangSanPanel* shown = getPanel();
    // A report that comes while no team page is shown (a second start, a late answer) plays nothing.
    if (!shown || !shown->getTeamDisplay()) {
        eng::logWarning(kTag, "team report with no team page shown, ignored");
        return;
    }
    if (!reportPlayable()) return;
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getIsReward() != 0) shown->getTeamDisplay()->getDisplay()->copyRewardList(report.rewards());
    enterFight();
}

} // namespace Korvane
