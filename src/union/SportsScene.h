// The arena scene: holds the arena panel, turns a ladder press into a challenge (asking for gold once
// the day's free fights are used), a log press into a stored report, and either reply into a replay
// through a loading screen and the battle layer; the replay's close brings a fresh panel. A singleton
// from the first scene() call until the hub releases it; main thread only. The challenge cooldown
// outlives the scene and is cleared at logout.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"
#include "union/ReplayRoad.h"
#include "union/SportsListDelegate.h"
#include "union/SportsLogListDelegate.h"
#include "union/SportsPanelDelegate.h"

namespace Korvane {

class SportsPanel;

class SportsScene : public KvScene,
                    public KvLoadingDelegate,
                    public KvFightDelegate,
                    public SportsLogListDelegate,
                    public SportsListDelegate,
                    public SportsPanelDelegate,
                    public KvReportInfoDelegate,
                    public KvDialogDelegate,
                    private KvSceneSingleton<SportsScene> {
public:
    static constexpr int kGoldTag = 1;
    static constexpr int kLoadingTag = ReplayRoad::kLoadingTag;
    static constexpr int kFightMode = 1;

    using KvSceneSingleton<SportsScene>::scene;
    using KvSceneSingleton<SportsScene>::releasescene;
    using KvSceneSingleton<SportsScene>::IsMyRun;
    using KvSceneSingleton<SportsScene>::current;

    // Server time until which the next challenge cools down; 0 at start and after a logout.
    static int fightCD;

    ~SportsScene() override;

    void onFightClose() override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onSportsListSel(SportsItem* item) override;
    void onSportsLogListSel(SportsLogitem* item) override;
    void onSportsClose() override;
    void sportsWarBack() override;
    void sportsReportBack() override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;

    bool init() override;
    void load(eng::Array* params) override;
    void load() {}

    void createSports();
    void deSports(int rank);

    SportsPanel* getPanel() const { return m_panel; }
    eng::Node* getFightLayer() const { return m_fightLayer; }
    int getTargetRank() const { return m_targetRank; }

private:
    friend class KvSceneSingleton<SportsScene>;
    SportsScene() = default;

    int m_targetRank = 0;
    eng::Node* m_fightLayer = nullptr; // one reference from its creation until the replay closes
    SportsPanel* m_panel = nullptr;    // child while no battle is shown
};

} // namespace Korvane
