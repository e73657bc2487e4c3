// The union contest scene: the panel, the replay road and the way back to the hub.
#include "union/BestUnionScene.h"

#include "frame/KvLoading.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "home/KvHubSeams.h"
#include "model/KvReportInfo.h"
#include "union/BestUnionPanel.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <cstdlib>

namespace Korvane {

BestUnionScene::~BestUnionScene() {
    if (KvReportInfo::s_ReportInfo.getDelegate() == this) KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    eng::clearRef(fightLayer);
    KvTextManage::instance()->destroy("bestUnion_CN.json");
}

bool BestUnionScene::init() {
    if (!KvScene::init()) return false;
    returnPage = 1;
    createBest(false);
    return true;
}

void BestUnionScene::createBest(bool afterFight) {
    if (contestPanel) return;
    auto* panel = new BestUnionPanel();
    if (!panel->init()) {
        eng::logWarning("BestUnionScene", "the contest panel could not be built");
        panel->release();
        return;
    }
    panel->autorelease();
    panel->bestPanelDelegate = this;
    panel->fightPanelDelegate = this;
    contestPanel = panel;
    panel->showInParent(this, !afterFight);
    if (afterFight) panel->openMatch(returnPage, true);
}

void BestUnionScene::onBestClose() {
    contestPanel = nullptr;
    eng::Director::instance()->replaceScene(KvFirstScene::scene());
}

void BestUnionScene::onFightPanelSel(WarInfo fight) {
    KvReportInfo::s_ReportInfo.getWarReport2(this, fight.uid, fight.a_uid);
}

void BestUnionScene::getWarReportBack() {
    if (contestPanel) {
        returnPage = contestPanel->page();
        contestPanel->removeFromParentAndCleanup(true);
        contestPanel = nullptr;
    }
    KvLoading* loading = KvLoading::creat();
    if (!loading) return;
    loading->setDelegate(this);
    loading->setTag(kLoadingTag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + lrand48() % 10), 100);
    loading->showInScene(false);
}

void BestUnionScene::onLoadingHalf(KvLoading*) {
    if (fightLayer) return;
    fightLayer = KvHubSeams::fightLayers().call(KvHubSeams::kFightLayer, kFightMode, this);
}

void BestUnionScene::onLoadingCompleted(KvLoading*) {
    if (fightLayer) {
        if (!fightLayer->getParent()) addChild(fightLayer);
        return;
    }
    // No replay could be built: without a panel the scene would be a dead end.
    eng::logWarning("BestUnionScene", "no battle layer for the report: back to the bracket");
    createBest(true);
}

void BestUnionScene::onFightClose() {
    eng::clearRef(fightLayer);
    createBest(true);
}

} // namespace Korvane
