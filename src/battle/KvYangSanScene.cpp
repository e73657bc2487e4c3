// The battle-scene pattern for the team campaign: start or polled report, loading tag 2, replay,
// loading tag 1, a new panel.
#include "battle/KvYangSanScene.h"

#include "battle/KvFightLayer.h"
#include "battle/KvYangSanDisplay.h"
#include "battle/KvYangSanPanel.h"
#include "battle/KvYangSanTeamDisplay.h"
#include "engine/Log.h"
#include "frame/KvLoading.h"
#include "model/KvReportInfo.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvMenuButton.h"

#include <cstdlib>

namespace Korvane {

namespace {

constexpr const char* kTag = "KvYangSanScene";

KvLoading* openLoading(KvLoadingDelegate* delegate, int tag, int from, int to) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning(kTag, "no loading screen for tag %d", tag);
        return nullptr;
    }
    loading->setDelegate(delegate);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(from), static_cast<unsigned char>(to));
    loading->showInScene(false);
    return loading;
}

} // namespace

KvLoading* KvYangSanScene::s_Loading = nullptr;

void KvYangSanScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    StageModelList::instance()->initParam();
    // The panel of a later scene must not finish a loading screen that went with this one.
    if (s_Loading) {
        s_Loading->setDelegate(nullptr);
        s_Loading = nullptr;
    }
    KvSceneSingleton<KvYangSanScene>::releasescene();
}

KvYangSanScene::~KvYangSanScene() {
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getDelegate() == this) report.setDelegate(nullptr);
    if (m_fightLayer) {
        m_fightLayer->setDelegate(nullptr);
        m_fightLayer->release();
        m_fightLayer = nullptr;
    }
}

bool KvYangSanScene::init() {
    if (!KvScene::init()) return false;
    m_hud = KvMenuLayer::instance();
    if (!m_hud) return false;
    if (m_hud->getMenuButton()) m_hud->getMenuButton()->setVisible(false);
    addChild(m_hud, kHudZOrder);
    createYangSan();
    return true;
}

void KvYangSanScene::exitWar() {
    if (m_hud && m_hud->getBackButton()) {
        m_hud->onButtonClick(m_hud->getBackButton());
        return;
    }
    KvMenuLayer::pressBack();
}

void KvYangSanScene::createYangSan() {
    if (m_panel) return;
    m_panel = KvYangSanPanel::create(m_hud);
    if (!m_panel) {
        eng::logError(kTag, "the team panel could not be built");
        return;
    }
    m_panel->setDelegate(this);
    addChild(m_panel);
}

void KvYangSanScene::setBackShown(bool shown) {
    if (m_hud && m_hud->getBackButton()) m_hud->getBackButton()->setVisible(shown);
}

void KvYangSanScene::onYangSanFight(unsigned stageId) {
    KvReportInfo::s_ReportInfo.startWar(this, static_cast<int>(stageId));
}

void KvYangSanScene::onYangSanReport(unsigned stageId, eng::Dictionary* reply) {
    KvReportInfo::s_ReportInfo.setTeamReport(static_cast<int>(stageId), reply);
    startWarBack();
}

void KvYangSanScene::startWarBack() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    // A report that comes while no team page is shown (a second start, a late answer) plays nothing.
    if (!m_panel || !m_panel->getTeamDisplay()) {
        eng::logWarning(kTag, "team report with no team page shown, ignored");
        return;
    }
    if (report.getRounds().empty() || report.getAtkArmies().empty()) {
        eng::logWarning(kTag, "team report has no rounds or armies, ignored");
        return;
    }
    if (report.getIsReward() != 0)
        m_panel->getTeamDisplay()->getDisplay()->copyRewardList(KvReportInfo::s_ReportInfo.rewards());
    m_panel->removeFromParentAndCleanup(true);
    m_panel = nullptr;
    setBackShown(false);
    openLoading(this, kToFight, 40 + std::rand() % 10, 100);
}

void KvYangSanScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kBackToPanel) {
        createYangSan();
    } else if (loading->getTag() == kToFight && !m_fightLayer) {
        m_fightLayer = KvFightLayer::create(0);
        if (m_fightLayer)
            m_fightLayer->setDelegate(this);
        else
            eng::logError(kTag, "the team replay could not be built");
    }
}

void KvYangSanScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    if (s_Loading == loading) s_Loading = nullptr;
    if (loading->getTag() != kToFight) return;
    if (!m_fightLayer) {
        // Nothing to show: the panel comes back.
        setBackShown(true);
        createYangSan();
        return;
    }
    if (!m_fightLayer->getParent()) addChild(m_fightLayer);
}

void KvYangSanScene::onFightClose() {
    s_Loading = openLoading(this, kBackToPanel, 10 + std::rand() % 10, 99);
    setBackShown(true);
    if (m_fightLayer) {
        KvFightLayer* layer = m_fightLayer;
        m_fightLayer = nullptr;
        layer->setDelegate(nullptr);
        layer->release();
    }
}

} // namespace Korvane
