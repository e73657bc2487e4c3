// What both contest scenes are, written once: the scene that holds its contest panel, takes a fight
// picked in a match's fight list through the report's loading screen to the battle layer, and, when
// the replay closes, rebuilds the panel and reopens the bracket on the page that was left; closing
// the panel returns to the hub; the scene's end clears the report model's listener and unloads the
// contest's texts. A contest's scene derives from it with itself and its panel and says how it
// differs: how it asks for a fight's report (onFightPanelSel, the report callback calling
// reportBack), the battle layer's mode (kFightMode), whether a rebuilt panel pops in
// (kPopInOnReopen) and its text table (kTextTable). Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "model/KvReportInfo.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvScene.h"
#include "union/BestPanelDelegate.h"
#include "union/FightPanelDelegate.h"
#include "union/ReplayRoad.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace Korvane {

template <class ContestSceneType, class ContestPanelType>
class ContestScene : public KvScene,
                     public KvLoadingDelegate,
                     public KvFightDelegate,
                     public BestPanelDelegate,
                     public FightPanelDelegate,
                     public KvReportInfoDelegate {
public:
    static constexpr int kLoadingTag = ReplayRoad::kLoadingTag;

    ~ContestScene() override {
        if (KvReportInfo::s_ReportInfo.getDelegate() == this) KvReportInfo::s_ReportInfo.setDelegate(nullptr);
        eng::clearRef(fightLayer);
        KvTextManage::instance()->destroy(ContestSceneType::kTextTable);
    }

    bool init() override {
        if (!KvScene::init()) return false;
        returnPage = 1;
        createBest(false);
        return true;
    }
    void load(eng::Array*) override {}
    void load() {}

    // Builds the panel unless one is shown; after a replay it reopens the bracket on returnPage.
    void createBest(bool reopen) {
        if (contestPanel) return;
        auto* panel = new ContestPanelType();
        if (!panel->init()) {
            eng::logWarning("ContestScene", "the contest panel could not be built");
            panel->release();
            return;
        }
        panel->autorelease();
        panel->bestPanelDelegate = this;
        panel->fightPanelDelegate = this;
        contestPanel = panel;
        panel->showInParent(this, !reopen || ContestSceneType::kPopInOnReopen);
        if (reopen) panel->openMatch(returnPage, true);
    }

    void onBestClose() override {
        contestPanel = nullptr;
        eng::Director::instance()->replaceScene(KvFirstScene::scene());
    }

    void onLoadingHalf(KvLoading*) override {
        fightLayer = ReplayRoad::layerAtHalf(fightLayer, ContestSceneType::kFightMode, this);
    }

    void onLoadingCompleted(KvLoading*) override {
        if (!ReplayRoad::showLayer(this, fightLayer)) createBest(true);
    }

    void onFightClose() override {
        eng::clearRef(fightLayer);
        createBest(true);
    }

    eng::Node* fightLayer = nullptr;          // one reference from its creation until the replay closes
    ContestPanelType* contestPanel = nullptr; // child while no replay runs
    int returnPage = 1;

protected:
    // The report came: the panel goes (its bracket page kept) and the loading screen comes.
    void reportBack() {
        if (contestPanel) {
            returnPage = contestPanel->page();
            contestPanel->removeFromParentAndCleanup(true);
            contestPanel = nullptr;
        }
        ReplayRoad::showLoading(this);
    }
};

} // namespace Korvane
