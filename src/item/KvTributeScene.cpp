// The tribute ship scene: the sea, the robbery battles and the way back to the hub.
#include "item/KvTributeScene.h"

#include "engine/Log.h"
#include "frame/KvLoading.h"
#include "home/KvHubSeams.h"
#include "item/KvTributePanel.h"
#include "model/KvReportInfo.h"
#include "ui/KvButton.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMenuLayer.h"

#include <cstdlib>

namespace Korvane {

// Moves the player between the sea panel and robbery replays, with a loading screen on each way. A
// chosen ship goes to the report model; its answer arrives in robberyBack, which drops the panel
// and opens the fight loading. At the half-way call the next view is built, and on completion it
// is shown or told to load. onFightClose starts the way back. m_fightLoading, m_fightLayer and
// s_loading keep a second report or a second close from starting the same step twice.
KvLoading* KvTributeScene::s_loading = nullptr;

void KvTributeScene::releasescene() {
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    s_loading = nullptr;
    KvSceneSingleton<KvTributeScene>::releasescene();
}

// The report delegate is cleared only if it is still this scene, so one set by somebody else in
// the meantime stays.
KvTributeScene::~KvTributeScene() {
    if (KvReportInfo::s_ReportInfo.getDelegate() == this) KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    eng::clearRef(m_fightLayer);
    s_loading = nullptr;
}

bool KvTributeScene::init() {
    if (!KvScene::init()) return false;
    createTribute();
    m_menu = KvMenuLayer::instance();
    if (m_menu) {
        if (m_menu->getMenuButton()) m_menu->getMenuButton()->setVisible(false);
        addChild(m_menu, kMenuZOrder);
    }
    return true;
}

// A panel that cannot be built is logged and leaves m_panel null, which is why callers test it
// before onLoadOver.
void KvTributeScene::createTribute() {
    if (m_panel) return;
    KvTributePanel* panel = KvTributePanel::create();
    if (!panel) {
        eng::logWarning("KvTributeScene", "[Tribute] the sea panel could not be built");
        return;
    }
    panel->setDelegate(this);
    addChild(panel, 0, KvTributePanel::kTag);
    m_panel = panel;
}

void KvTributeScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    if (m_panel) m_panel->onLoadOver();
}

// A stale s_loading would also make the next onFightClose return early and bring no panel back.
void KvTributeScene::onExit() {
    // A loading screen left behind never completes: nobody may wait for it.
    s_loading = nullptr;
    KvScene::onExit();
}

void KvTributeScene::exitWar() {
    if (m_menu && m_menu->getBackButton())
        m_menu->onButtonClick(m_menu->getBackButton());
    else
        KvMenuLayer::pressBack();
}

void KvTributeScene::showBack(bool shown) {
    if (m_menu && m_menu->getBackButton()) m_menu->getBackButton()->setVisible(shown);
}

// m_targetId holds either a player's uid or an NPC ship id, whichever was chosen last.
// onLoadingHalf hands it to the fight layer without saying which.
void KvTributeScene::onRobberyFight(int uid) {
    m_targetId = uid;
    KvReportInfo::s_ReportInfo.robbery(this, uid);
}

void KvTributeScene::onRobberyNpcFight(int npcShipId) {
    m_targetId = npcShipId;
    KvReportInfo::s_ReportInfo.robberyNpc(this, npcShipId);
}

KvLoading* KvTributeScene::openLoading(int tag) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) return nullptr;
    loading->setDelegate(this);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + lrand48() % 10), 100);
    loading->showInScene(false);
    return loading;
}

// The panel goes before the loading opens, and m_panel is nulled with it because the removal may
// destroy it. If no loading screen can be made, the back button and a fresh panel return at once
// and load the sea.
void KvTributeScene::robberyBack() {
    if (m_fightLoading || m_fightLayer) {
        eng::logWarning("KvTributeScene", "[Tribute] a robbery report while a replay is on its way, ignored");
        return;
    }
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    showBack(false);
    m_fightLoading = openLoading(kFightLoadingTag) != nullptr;
    if (!m_fightLoading) {
        showBack(true);
        createTribute();
        if (m_panel) m_panel->onLoadOver();
    }
}

void KvTributeScene::robberyNpcBack() {
    robberyBack();
}

// Builds the next view while the loading screen is still up. The new panel does not ask for the
// sea yet; that waits for onLoadingCompleted. The m_fightLayer test keeps a repeated half-way call
// from building a second replay.
void KvTributeScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kBackLoadingTag) {
        createTribute();
    } else if (loading->getTag() == kFightLoadingTag && !m_fightLayer) {
        m_fightLayer = KvHubSeams::fightLayers().call(KvHubSeams::kFightLayer, m_targetId, this);
    }
}

void KvTributeScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    if (loading == s_loading) s_loading = nullptr;
    if (loading->getTag() == kBackLoadingTag) {
        if (m_panel) m_panel->onLoadOver();
        return;
    }
    if (loading->getTag() != kFightLoadingTag) return;
    m_fightLoading = false;
    if (m_fightLayer) {
        // The layer was only created at the half-way call; it joins the scene here unless it
        // already has a parent.
        if (!m_fightLayer->getParent()) addChild(m_fightLayer);
        return;
    }
    // No replay could be built: without a panel the scene would be a dead end.
    eng::logWarning("KvTributeScene", "[Tribute] no battle layer for the report: back to the sea");
    showBack(true);
    createTribute();
    if (m_panel) m_panel->onLoadOver();
}

// Letting go of the fight layer lets robberyBack accept reports again. With the scene running, the
// panel comes back through a tag 1 loading, or directly when that cannot be opened.
void KvTributeScene::onFightClose() {
    showBack(true);
    eng::clearRef(m_fightLayer);
    if (!IsMyRun()) {
        // The scene was left: its panel loads the sea when the scene is entered again.
        createTribute();
        return;
    }
    if (s_loading) return;
    s_loading = openLoading(kBackLoadingTag);
    if (!s_loading) {
        createTribute();
        if (m_panel) m_panel->onLoadOver();
    }
}

} // namespace Korvane
