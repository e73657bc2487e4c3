// The player contest scene: the panel, the replay road and the way back to the hub.
#include "union/BestUserScene.h"

#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/KvReportInfo.h"
#include "union/BestUserPanel.h"
#include "union/ContestReplayRoad.h"

#include "engine/Director.h"

namespace Korvane {

namespace {
using Road = ContestReplayRoad<BestUserScene, BestUserPanel>;
}

BestUserScene::~BestUserScene() {
    if (KvReportInfo::s_ReportInfo.getDelegate() == this) KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    eng::clearRef(fightLayer);
    KvTextManage::instance()->destroy("bestUser_CN.json");
}

bool BestUserScene::init() {
    if (!KvScene::init()) return false;
    returnPage = 1;
    createBest(false);
    return true;
}

void BestUserScene::createBest(bool reopen) {
    Road::createBest(*this, reopen);
}

void BestUserScene::onBestClose() {
    contestPanel = nullptr;
    eng::Director::instance()->replaceScene(KvFirstScene::scene());
}

void BestUserScene::onFightPanelSel(WarInfo fight) {
    KvReportInfo::s_ReportInfo.BestUserWar(this, fight.uid, fight.a_uid, fight.num);
}

void BestUserScene::BestUserWarBack() {
    Road::reportBack(*this);
}

void BestUserScene::onLoadingHalf(KvLoading*) {
    Road::loadingHalf(*this);
}

void BestUserScene::onLoadingCompleted(KvLoading*) {
    Road::loadingCompleted(*this);
}

void BestUserScene::onFightClose() {
    Road::fightClose(*this);
}

} // namespace Korvane
