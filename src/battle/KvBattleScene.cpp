// The battle-scene steps shared by the campaign, elite, invasion and team-campaign scenes.
#include "battle/KvBattleScene.h"

#include "battle/KvFightLayer.h"
#include "engine/Log.h"
#include "frame/KvLoading.h"
#include "frame/KvTextManage.h"
#include "model/Errand.h"
#include "model/KvReportInfo.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMenuLayer.h"

#include <cstdlib>

namespace Korvane {

// Outside pointers to the scene are cleared first, so nothing can call back into it while the
// fight layer is released.
KvBattleScene::~KvBattleScene() {
    detach();
    releaseFightLayer();
}

// The style decides whether the panel is built before or after the HUD. A missing HUD fails the
// whole initialisation, but a panel that could not be built is only logged.
bool KvBattleScene::init() {
    if (!KvScene::init()) return false;
    if (!m_style.hudBeforePanel) createPanel();
    m_hud = KvMenuLayer::instance();
    if (!m_hud) return false;
    if (m_hud->getMenuButton()) m_hud->getMenuButton()->setVisible(false);
    addChild(m_hud, kHudZOrder);
    // Zero means the scene has no back button to register for the guide.
    if (m_style.backGuideButton != 0)
        Errand::instance()->registerGuideData(m_style.backGuideButton, 0, m_hud->getBackButton());
    if (m_style.hudBeforePanel) createPanel();
    return true;
}

// The panel's loaded step waits for the end of the scene transition. After a fight, onBackLoaded
// takes its place.
void KvBattleScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    onPanelLoaded();
}

// Leaves through the HUD's own click handler, so it takes the same path as a real press; without a
// back button the menu layer's general back action is used.
void KvBattleScene::exitWar() {
    if (m_hud && m_hud->getBackButton()) {
        m_hud->onButtonClick(m_hud->getBackButton());
        return;
    }
    KvMenuLayer::pressBack();
}

void KvBattleScene::setBackShown(bool shown) {
    if (m_hud && m_hud->getBackButton()) m_hud->getBackButton()->setVisible(shown);
}

// Does nothing while a panel exists, so it can be called from several paths. After a failed build
// m_panel stays null and the next call tries again.
void KvBattleScene::createPanel() {
    if (m_panel) return;
    m_panel = buildPanel();
    if (!m_panel) {
        eng::logError(m_style.logTag, "the panel could not be built");
        return;
    }
    addChild(m_panel);
}

// Clears the pointers through which longer-lived objects could still reach this scene. The shared
// report's delegate is cleared only if it is still this scene, so another scene's registration
// survives.
void KvBattleScene::detach() {
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (report.getDelegate() == this) report.setDelegate(nullptr);
    forgetPanelListeners();
    // A loading screen still running must not call a scene that is gone.
    for (KvLoading** loading : {&m_toFight, &m_toPanel}) {
        if (!*loading) continue;
        (*loading)->setDelegate(nullptr);
        *loading = nullptr;
    }
    if (m_style.published && *m_style.published) {
        (*m_style.published)->setDelegate(nullptr);
        *m_style.published = nullptr;
    }
}

// The style holds a pointer to an Errand member function; a null one means the scene has no guide.
bool KvBattleScene::guideRuns() const {
    return m_style.guide && (Errand::instance()->*m_style.guide)();
}

void KvBattleScene::setFighting(bool fighting) {
    if (m_style.fighting) *m_style.fighting = fighting;
}

// Both marks are percentages and must fit an unsigned char. The delegate and tag are set before
// the screen is shown because the loading callbacks choose their work by the tag.
KvLoading* KvBattleScene::openLoading(int tag, int halfMark, int end) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning(m_style.logTag, "no loading screen for tag %d", tag);
        return nullptr;
    }
    loading->setDelegate(this);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(halfMark), static_cast<unsigned char>(end));
    loading->showInScene(false);
    (tag == kToFight ? m_toFight : m_toPanel) = loading;
    // A loading screen back to the panel is published whenever the style has a slot for it; one
    // leading to the fight also needs publishesFight.
    if (m_style.published && (tag == kBackToPanel || m_style.publishesFight)) *m_style.published = loading;
    eng::logInfo(m_style.logTag, "loading tag %d (%d%% to %d%%)", tag, halfMark, end);
    return loading;
}

// Compares before clearing, so a different loading screen that has since taken a slot is kept.
void KvBattleScene::forgetLoading(KvLoading* loading) {
    if (m_toFight == loading) m_toFight = nullptr;
    if (m_toPanel == loading) m_toPanel = nullptr;
    if (m_style.published && *m_style.published == loading) *m_style.published = nullptr;
}

void KvBattleScene::releaseFightLayer() {
    if (!m_fightLayer) return;
    KvFightLayer* layer = m_fightLayer;
    // The member is emptied before the release, so a second call finds nothing and cannot release
    // the layer twice.
    m_fightLayer = nullptr;
    layer->setDelegate(nullptr);
    layer->release();
}

// Both lists are needed: a report with three rounds but no attacking armies is refused. The
// message box appears only if the style asks for it.
bool KvBattleScene::reportPlayable() const {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    if (!report.getRounds().empty() && !report.getAtkArmies().empty()) return true;
    eng::logWarning(m_style.logTag, "report for stage %d has no rounds or armies", m_stageId);
    if (m_style.badReportBox)
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
    return false;
}

// Swaps the panel for a loading screen; the replay itself is created later, in onLoadingHalf. The
// half mark falls between 40 and 49: a random value of 27 gives 40 + 7 = 47.
void KvBattleScene::enterFight() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    eng::logInfo(m_style.logTag, "report of stage %d, %zu rounds, result %d", m_stageId,
                 report.getRounds().size(), report.getResult());
    if (m_panel) {
        // Listeners go first, while the panel they belong to still exists.
        forgetPanelListeners();
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    setBackShown(false);
    openLoading(kToFight, 40 + std::rand() % 10, 100);
    setFighting(true);
    if (guideRuns()) Errand::instance()->closeGuide();
}

// Builds the next view while the loading screen is up. On the way back the fighting flag is
// cleared before the panel is created, so the panel is built with the flag already down.
void KvBattleScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kBackToPanel) {
        setFighting(false);
        createPanel();
    } else if (loading->getTag() == kToFight && !m_fightLayer) {
        // kAskedStage selects the stage this scene was asked for; another value is itself the
        // number passed to the replay.
        const int stage = m_style.fightStage == kAskedStage ? m_stageId : m_style.fightStage;
        m_fightLayer = KvFightLayer::create(stage);
        if (m_fightLayer)
            m_fightLayer->setDelegate(this);
        else
            eng::logError(m_style.logTag, "the replay of stage %d could not be built", stage);
    }
}

void KvBattleScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    // Forgotten before the tag is handled, so later steps and detach no longer touch a finished
    // loading screen.
    forgetLoading(loading);
    if (loading->getTag() == kBackToPanel) {
        onBackLoaded();
    } else if (loading->getTag() == kToFight) {
        if (!m_fightLayer) {
            // Nothing to show: the panel comes back.
            setFighting(false);
            setBackShown(true);
            createPanel();
            onPanelLoaded();
            return;
        }
        // The parent check keeps a layer that is already in the tree from being added twice.
        if (!m_fightLayer->getParent()) addChild(m_fightLayer);
        if (guideRuns()) Errand::instance()->openTaskPanel(false);
    }
}

// The fighting flag stays set until the new loading screen reaches its half mark, where the panel
// is rebuilt. With backHalfFrom at 50, that mark lies between 50 and 59.
void KvBattleScene::onFightClose() {
    openLoading(kBackToPanel, m_style.backHalfFrom + std::rand() % 10, m_style.backEnd);
    setBackShown(true);
    releaseFightLayer();
    if (guideRuns()) Errand::instance()->closeGuide();
}

} // namespace Korvane
