// Where the elite stages differ from the battle-scene pattern: the elite panel, which asks for its
// chapter when loaded, and the elite tutorial. Both loading screens run to the end by themselves.
#include "battle/KvEliteScene.h"

#include "battle/KvElitePanelV2.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"

namespace Korvane {

namespace {

KvBattleScene::Style eliteStyle() {
    KvBattleScene::Style style;
    style.logTag = "KvEliteScene";
    style.backGuideButton = KvEliteScene::kBackGuideButton;
    style.guide = &Errand::isEliteGuide;
    style.fighting = &KvEliteScene::isFighting;
    return style;
}

} // namespace

bool KvEliteScene::isFighting = false;

KvEliteScene::KvEliteScene() : KvBattleScene(eliteStyle()) {}

KvEliteScene::~KvEliteScene() {
    forgetPanelListeners();
}

void KvEliteScene::releasescene() {
    StageModelList::instance()->initParam();
    // The director may still hold the scene for a while: nothing may reach it from now on.
    if (KvEliteScene* released = current()) released->detach();
    KvSceneSingleton<KvEliteScene>::releasescene();
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    isFighting = false;
}

void KvEliteScene::checkTask() {
    Errand* errand = Errand::instance();
    if (errand->isEliteGuide()) errand->openTaskPanel(false);
}

KvElitePanelV2* KvEliteScene::getPanel() const {
    return static_cast<KvElitePanelV2*>(panel());
}

eng::Node* KvEliteScene::buildPanel() {
    KvElitePanelV2* built = KvElitePanelV2::create();
    if (built) built->m_delegate = this;
    return built;
}

void KvEliteScene::onPanelLoaded() {
    if (KvElitePanelV2* shown = getPanel()) shown->onLoadOver();
}

void KvEliteScene::forgetPanelListeners() {
    StageModelList* stages = StageModelList::instance();
    if (getPanel() && stages->listener == getPanel()) stages->listener = nullptr;
}

void KvEliteScene::onEliteFight(unsigned int stageId) {
    m_stageId = static_cast<int>(stageId);
    KvReportInfo::s_ReportInfo.campaign(this, CropModelList::instance()->getCorpsId(), m_stageId);
}

void KvEliteScene::campaignBack() {
    // A report with nothing to replay leaves the panel as it is.
    if (reportPlayable()) enterFight();
}

} // namespace Korvane
