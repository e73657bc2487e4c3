// The union contest scene: holds the contest panel, replays a fight picked in a match's fight list
// (report, loading screen, battle layer) and, when the replay closes, rebuilds the panel and reopens
// the bracket on the page that was left. Closing the panel returns to the hub. A singleton from the
// first scene() call until the hub releases it; main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"
#include "union/BestPanelDelegate.h"
#include "union/FightPanelDelegate.h"

namespace Korvane {

class BestUnionPanel;

class BestUnionScene : public KvScene,
                       public KvLoadingDelegate,
                       public KvFightDelegate,
                       public BestPanelDelegate,
                       public FightPanelDelegate,
                       public KvReportInfoDelegate,
                       private KvSceneSingleton<BestUnionScene> {
public:
    static constexpr int kLoadingTag = 2;
    static constexpr int kFightMode = 0;
    static constexpr bool kPopInOnReopen = false;

    using KvSceneSingleton<BestUnionScene>::scene;
    using KvSceneSingleton<BestUnionScene>::releasescene;
    using KvSceneSingleton<BestUnionScene>::IsMyRun;
    using KvSceneSingleton<BestUnionScene>::current;

    ~BestUnionScene() override;

    bool init() override;
    void load(eng::Array*) override {}
    void load() {}
    void onFightClose() override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void getWarReportBack() override;
    void onBestClose() override;
    void onFightPanelSel(WarInfo fight) override;

    void createBest(bool afterFight);

    eng::Node* fightLayer = nullptr;        // one reference from its creation until the replay closes
    BestUnionPanel* contestPanel = nullptr; // child while no replay runs
    int returnPage = 1;

private:
    friend class KvSceneSingleton<BestUnionScene>;
    BestUnionScene() = default;
};

} // namespace Korvane
