// The battle-scene pattern for the invasion: request (229), loading tag 2, replay, loading tag 1,
// panel. Both loading screens run from 40-49 % to the end by themselves.
#include "battle/KvInvadeScene.h"

#include "battle/KvFightLayer.h"
#include "battle/KvInvadePanel.h"
#include "engine/Log.h"
#include "frame/KvLoading.h"
#include "frame/KvTextManage.h"
#include "model/CropModelList.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMenuLayer.h"

#include <cstdlib>

namespace Korvane {

KvLoading* KvInvadeScene::s_Loading = nullptr;

void KvInvadeScene::releasescene() {
    // The director may still hold the scene for a while: nothing may reach it from now on.
    if (KvInvadeScene* released = current()) released->detach();
    KvSceneSingleton<KvInvadeScene>::releasescene();
    s_Loading = nullptr;
}

KvInvadeScene::~KvInvadeScene() {
    detach();
    if (m_fightLayer) {
        m_fightLayer->setDelegate(nullptr);
        m_fightLayer->release();
        m_fightLayer = nullptr;
    }
}

void KvInvadeScene::detach() {
    // No late reply or loading screen may reach a scene that is gone.
    StageModelList* stages = StageModelList::instance();
    if (m_panel && stages->listener == m_panel) stages->listener = nullptr;
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getDelegate() == this) report.setDelegate(nullptr);
    if (s_Loading) {
        s_Loading->setDelegate(nullptr);
        s_Loading = nullptr;
    }
    if (m_toFight) {
        m_toFight->setDelegate(nullptr);
        m_toFight = nullptr;
    }
}

bool KvInvadeScene::init() {
    if (!KvScene::init()) return false;
    createInvade();
    m_hud = KvMenuLayer::instance();
    if (!m_hud) return false;
    if (m_hud->getMenuButton()) m_hud->getMenuButton()->setVisible(false);
    addChild(m_hud, kHudZOrder);
    return true;
}

void KvInvadeScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    if (m_panel) m_panel->onLoadOver();
}

void KvInvadeScene::exitWar() {
    if (m_hud && m_hud->getBackButton()) {
        m_hud->onButtonClick(m_hud->getBackButton());
        return;
    }
    KvMenuLayer::pressBack();
}

void KvInvadeScene::createInvade() {
    if (m_panel) return;
    m_panel = KvInvadePanel::create();
    if (!m_panel) {
        eng::logError("KvInvadeScene", "the invasion panel could not be built");
        return;
    }
    m_panel->m_delegate = this;
    addChild(m_panel);
}

void KvInvadeScene::setBackShown(bool shown) {
    if (m_hud && m_hud->getBackButton()) m_hud->getBackButton()->setVisible(shown);
}

void KvInvadeScene::onInvadeFight(unsigned int waveId) {
    KvReportInfo::s_ReportInfo.invadeWar(this, CropModelList::instance()->getCorpsId(),
                                         static_cast<int>(waveId));
}

KvLoading* KvInvadeScene::openLoading(int tag) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning("KvInvadeScene", "no loading screen for tag %d", tag);
        return nullptr;
    }
    loading->setDelegate(this);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + std::rand() % 10), 100);
    loading->showInScene(false);
    return loading;
}

void KvInvadeScene::invadeWarBack() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    // A report with nothing to replay leaves the panel as it is.
    if (report.getRounds().empty() || report.getAtkArmies().empty()) {
        eng::logWarning("KvInvadeScene", "invasion report has no rounds or armies");
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    if (m_panel) {
        StageModelList* stages = StageModelList::instance();
        if (stages->listener == m_panel) stages->listener = nullptr;
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    setBackShown(false);
    m_toFight = openLoading(kToFight);
}

void KvInvadeScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kBackToPanel) {
        createInvade();
    } else if (loading->getTag() == kToFight && !m_fightLayer) {
        m_fightLayer = KvFightLayer::create(kFightMode);
        if (m_fightLayer)
            m_fightLayer->setDelegate(this);
        else
            eng::logError("KvInvadeScene", "the invasion replay could not be built");
    }
}

void KvInvadeScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    if (s_Loading == loading) s_Loading = nullptr;
    if (m_toFight == loading) m_toFight = nullptr;
    if (loading->getTag() == kBackToPanel) {
        if (m_panel) m_panel->onLoadOver();
    } else if (loading->getTag() == kToFight) {
        if (!m_fightLayer) {
            // Nothing to show: the panel comes back.
            setBackShown(true);
            createInvade();
            if (m_panel) m_panel->onLoadOver();
            return;
        }
        if (!m_fightLayer->getParent()) addChild(m_fightLayer);
    }
}

void KvInvadeScene::onFightClose() {
    s_Loading = openLoading(kBackToPanel);
    setBackShown(true);
    if (m_fightLayer) {
        KvFightLayer* layer = m_fightLayer;
        m_fightLayer = nullptr;
        layer->setDelegate(nullptr);
        layer->release();
    }
}

} // namespace Korvane
