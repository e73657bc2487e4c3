// The union contest scene: the panel, the replay road and the way back to the hub.
#include "union/BestUnionScene.h"

#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/KvReportInfo.h"
#include "union/BestUnionPanel.h"
#include "union/ContestReplayRoad.h"

#include "engine/Director.h"

namespace Korvane {

namespace {
using Road = ContestReplayRoad<BestUnionScene, BestUnionPanel>;
}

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
    Road::createBest(*this, afterFight);
}

void BestUnionScene::onBestClose() {
    contestPanel = nullptr;
    eng::Director::instance()->replaceScene(KvFirstScene::scene());
}

void BestUnionScene::onFightPanelSel(WarInfo fight) {
    KvReportInfo::s_ReportInfo.getWarReport2(this, fight.uid, fight.a_uid);
}

void BestUnionScene::getWarReportBack() {
    Road::reportBack(*this);
}

void BestUnionScene::onLoadingHalf(KvLoading*) {
    Road::loadingHalf(*this);
}

void BestUnionScene::onLoadingCompleted(KvLoading*) {
    Road::loadingCompleted(*this);
}

void BestUnionScene::onFightClose() {
    Road::fightClose(*this);
}

} // namespace Korvane
