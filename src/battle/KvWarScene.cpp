// The battle-scene pattern for the campaign: request, loading tag 2, replay, loading tag 1, map.
#include "battle/KvWarScene.h"

#include "battle/KvFightLayer.h"
#include "battle/KvMapPanel.h"
#include "engine/Log.h"
#include "frame/KvLoading.h"
#include "frame/KvTextManage.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMenuLayer.h"

#include <cstdlib>

namespace Korvane {

namespace {

constexpr int kBackGuideButton = 205054;

} // namespace

bool KvWarScene::isFighting = false;
KvLoading* KvWarScene::s_Loading = nullptr;

void KvWarScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    // A loading screen of this scene goes with it; nobody may reach it afterwards.
    if (s_Loading) {
        s_Loading->setDelegate(nullptr);
        s_Loading = nullptr;
    }
    isFighting = false;
    KvSceneSingleton<KvWarScene>::releasescene();
}

KvWarScene::~KvWarScene() {
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getDelegate() == this) report.setDelegate(nullptr);
    if (m_fightLayer) {
        m_fightLayer->setDelegate(nullptr);
        m_fightLayer->release();
        m_fightLayer = nullptr;
    }
}

bool KvWarScene::init() {
    if (!KvScene::init()) return false;
    createMap();
    m_hud = KvMenuLayer::instance();
    if (!m_hud) return false;
    if (m_hud->getMenuButton()) m_hud->getMenuButton()->setVisible(false);
    addChild(m_hud, kHudZOrder);
    Errand::instance()->registerGuideData(kBackGuideButton, 0, m_hud->getBackButton());
    return true;
}

void KvWarScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    if (Errand::instance()->isWarGuide()) scheduleOnce(&KvWarScene::checkTask, 0.2f);
}

void KvWarScene::checkTask(float dt) {
    (void)dt;
    Errand* errand = Errand::instance();
    if (errand->isWarGuide()) errand->openTaskPanel(false);
}

void KvWarScene::exitWar() {
    if (m_hud && m_hud->getBackButton()) {
        m_hud->onButtonClick(m_hud->getBackButton());
        return;
    }
    KvMenuLayer::pressBack();
}

void KvWarScene::createMap() {
    if (m_map) return;
    m_map = KvMapPanel::create();
    if (!m_map) {
        eng::logError("KvWarScene", "the campaign map could not be built");
        return;
    }
    m_map->m_delegate = this;
    addChild(m_map);
}

void KvWarScene::setBackShown(bool shown) {
    if (m_hud && m_hud->getBackButton()) m_hud->getBackButton()->setVisible(shown);
}

void KvWarScene::onMapFight(unsigned stageId) {
    m_stageId = static_cast<int>(stageId);
    KvReportInfo::s_ReportInfo.campaign(this, CropModelList::instance()->getCorpsId(), m_stageId);
}

void KvWarScene::openLoading(int tag, int from, int to) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning("KvWarScene", "no loading screen for tag %d", tag);
        return;
    }
    loading->setDelegate(this);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(from), static_cast<unsigned char>(to));
    loading->showInScene(false);
    s_Loading = loading;
    eng::logInfo("KvWarScene", "campaign: loading tag %d (%d%% to %d%%)", tag, from, to);
}

void KvWarScene::campaignBack() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    // A report with nothing to replay leaves the map as it is.
    if (report.getRounds().empty() || report.getAtkArmies().empty()) {
        eng::logWarning("KvWarScene", "campaign report for stage %d has no rounds or armies", m_stageId);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    eng::logInfo("KvWarScene", "campaign: report of stage %d, %zu rounds, result %d", m_stageId,
                 report.getRounds().size(), report.getResult());
    if (m_map) {
        m_map->removeFromParentAndCleanup(true);
        m_map = nullptr;
    }
    setBackShown(false);
    openLoading(kToFight, 40 + std::rand() % 10, 100);
    isFighting = true;
    Errand* errand = Errand::instance();
    if (errand->isWarGuide()) errand->closeGuide();
}

void KvWarScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kToFight) {
        if (m_fightLayer) return;
        m_fightLayer = KvFightLayer::create(m_stageId);
        if (m_fightLayer)
            m_fightLayer->setDelegate(this);
        else
            eng::logError("KvWarScene", "the replay of stage %d could not be built", m_stageId);
    } else if (loading->getTag() == kBackToMap) {
        isFighting = false;
        createMap();
    }
}

void KvWarScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    if (s_Loading == loading) s_Loading = nullptr;
    Errand* errand = Errand::instance();
    if (loading->getTag() == kToFight) {
        if (!m_fightLayer) {
            // Nothing to show: the map comes back.
            isFighting = false;
            setBackShown(true);
            createMap();
            return;
        }
        if (!m_fightLayer->getParent()) addChild(m_fightLayer);
        if (errand->isWarGuide()) errand->openTaskPanel(false);
    } else if (loading->getTag() == kBackToMap) {
        if (errand->isMainComplete() || errand->isWarGuide()) errand->openTaskPanel(false);
    }
}

void KvWarScene::onFightClose() {
    openLoading(kBackToMap, 10 + std::rand() % 10, 99);
    setBackShown(true);
    if (m_fightLayer) {
        KvFightLayer* layer = m_fightLayer;
        m_fightLayer = nullptr;
        layer->setDelegate(nullptr);
        layer->release();
    }
    Errand* errand = Errand::instance();
    if (errand->isWarGuide()) errand->closeGuide();
}

} // namespace Korvane
