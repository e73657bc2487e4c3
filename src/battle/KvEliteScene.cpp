// The battle-scene pattern for the elite stages: request, loading tag 2, replay, loading tag 1,
// panel. Both loading screens run from 40-49 % to the end by themselves.
#include "battle/KvEliteScene.h"

#include "battle/KvElitePanelV2.h"
#include "battle/KvFightLayer.h"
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

bool KvEliteScene::isFighting = false;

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

void KvEliteScene::detach() {
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getDelegate() == this) report.setDelegate(nullptr);
    StageModelList* stages = StageModelList::instance();
    if (m_panel && stages->listener == m_panel) stages->listener = nullptr;
    // A loading screen still running must not call a scene that is gone.
    if (m_loading) {
        m_loading->setDelegate(nullptr);
        m_loading = nullptr;
    }
}

KvEliteScene::~KvEliteScene() {
    detach();
    if (m_fightLayer) {
        m_fightLayer->setDelegate(nullptr);
        m_fightLayer->release();
        m_fightLayer = nullptr;
    }
}

bool KvEliteScene::init() {
    if (!KvScene::init()) return false;
    createElite();
    m_hud = KvMenuLayer::instance();
    if (!m_hud) return false;
    if (m_hud->getMenuButton()) m_hud->getMenuButton()->setVisible(false);
    addChild(m_hud, kHudZOrder);
    Errand::instance()->registerGuideData(kBackGuideButton, 0, m_hud->getBackButton());
    return true;
}

void KvEliteScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    if (m_panel) m_panel->onLoadOver();
}

void KvEliteScene::exitWar() {
    if (m_hud && m_hud->getBackButton()) {
        m_hud->onButtonClick(m_hud->getBackButton());
        return;
    }
    KvMenuLayer::pressBack();
}

void KvEliteScene::createElite() {
    if (m_panel) return;
    m_panel = KvElitePanelV2::create();
    if (!m_panel) {
        eng::logError("KvEliteScene", "the elite panel could not be built");
        return;
    }
    m_panel->m_delegate = this;
    addChild(m_panel);
}

void KvEliteScene::setBackShown(bool shown) {
    if (m_hud && m_hud->getBackButton()) m_hud->getBackButton()->setVisible(shown);
}

void KvEliteScene::onEliteFight(unsigned int stageId) {
    m_stageId = static_cast<int>(stageId);
    KvReportInfo::s_ReportInfo.campaign(this, CropModelList::instance()->getCorpsId(), m_stageId);
}

void KvEliteScene::openLoading(int tag) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning("KvEliteScene", "no loading screen for tag %d", tag);
        return;
    }
    loading->setDelegate(this);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + std::rand() % 10), 100);
    loading->showInScene(false);
    m_loading = loading;
}

void KvEliteScene::campaignBack() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    // A report with nothing to replay leaves the panel as it is.
    if (report.getRounds().empty() || report.getAtkArmies().empty()) {
        eng::logWarning("KvEliteScene", "elite report for stage %d has no rounds or armies", m_stageId);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    setBackShown(false);
    openLoading(kToFight);
    isFighting = true;
    Errand* errand = Errand::instance();
    if (errand->isEliteGuide()) errand->closeGuide();
}

void KvEliteScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kBackToPanel) {
        isFighting = false;
        createElite();
    } else if (loading->getTag() == kToFight && !m_fightLayer) {
        m_fightLayer = KvFightLayer::create(m_stageId);
        if (m_fightLayer)
            m_fightLayer->setDelegate(this);
        else
            eng::logError("KvEliteScene", "the replay of stage %d could not be built", m_stageId);
    }
}

void KvEliteScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    if (m_loading == loading) m_loading = nullptr;
    if (loading->getTag() == kBackToPanel) {
        if (m_panel) m_panel->onLoadOver();
    } else if (loading->getTag() == kToFight) {
        if (!m_fightLayer) {
            // Nothing to show: the panel comes back.
            isFighting = false;
            setBackShown(true);
            createElite();
            if (m_panel) m_panel->onLoadOver();
            return;
        }
        if (!m_fightLayer->getParent()) addChild(m_fightLayer);
        Errand* errand = Errand::instance();
        if (errand->isEliteGuide()) errand->openTaskPanel(false);
    }
}

void KvEliteScene::onFightClose() {
    openLoading(kBackToPanel);
    setBackShown(true);
    if (m_fightLayer) {
        KvFightLayer* layer = m_fightLayer;
        m_fightLayer = nullptr;
        layer->setDelegate(nullptr);
        layer->release();
    }
    Errand* errand = Errand::instance();
    if (errand->isEliteGuide()) errand->closeGuide();
}

} // namespace Korvane
