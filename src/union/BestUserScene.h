// The player contest scene: holds the contest panel, replays a fight picked in a match's fight list
// (report, loading screen, battle layer) and, when the replay closes, rebuilds the panel with its
// pop-in and reopens the bracket on the page that was left. Closing the panel returns to the hub.
// A singleton from the first scene() call until the hub releases it; the release leaves the report
// delegate to the destructor, which clears it and unloads the contest's texts. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"
#include "union/BestPanelDelegate.h"
#include "union/FightPanelDelegate.h"

namespace Korvane {

class BestUserPanel;

class BestUserScene : public KvScene,
                      public KvLoadingDelegate,
                      public KvFightDelegate,
                      public BestPanelDelegate,
                      public FightPanelDelegate,
                      public KvReportInfoDelegate,
                      private KvSceneSingleton<BestUserScene> {
public:
    static constexpr int kLoadingTag = 2;
    static constexpr int kFightMode = 1;
    static constexpr bool kPopInOnReopen = true;

    using KvSceneSingleton<BestUserScene>::scene;
    using KvSceneSingleton<BestUserScene>::releasescene;
    using KvSceneSingleton<BestUserScene>::IsMyRun;
    using KvSceneSingleton<BestUserScene>::current;

    ~BestUserScene() override;

    bool init() override;
    void load(eng::Array*) override {}
    void load() {}
    void onFightClose() override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onBestClose() override;
    void onFightPanelSel(WarInfo fight) override;
    void BestUserWarBack() override;

    void createBest(bool reopen);

    eng::Node* fightLayer = nullptr;       // one reference from its creation until the replay closes
    BestUserPanel* contestPanel = nullptr; // child while no replay runs
    int returnPage = 1;

private:
    friend class KvSceneSingleton<BestUserScene>;
    BestUserScene() = default;
};

} // namespace Korvane
