// The campaign scene: the chapter map under the heads-up back button. Choosing a stage asks the
// server for the battle; a loading screen covers the switch to the replay, and closing the replay
// brings the map back through another. A singleton created on first use (construct, load, init) and
// released when the hub is entered again; it holds the one reference of the replay layer while a
// battle is shown. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "battle/KvMapPanelDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvFightLayer;
class KvLoading;
class KvMapPanel;
class KvMenuLayer;

class KvWarScene : public KvScene,
                   public KvButtonDelegate,
                   public KvMapPanelDelegate,
                   public KvLoadingDelegate,
                   public KvFightDelegate,
                   public KvReportInfoDelegate,
                   private KvSceneSingleton<KvWarScene> {
public:
    enum LoadingTag { kBackToMap = 1, kToFight = 2 };
    static constexpr int kHudZOrder = 10000;

    using KvSceneSingleton<KvWarScene>::scene;
    using KvSceneSingleton<KvWarScene>::IsMyRun;
    using KvSceneSingleton<KvWarScene>::current;
    // Lets go of the report delegate, the stage state and the pending loading screen, then destroys
    // the singleton.
    static void releasescene();
    // Set while a battle is being shown from this scene.
    static bool isFighting;
    // This scene's loading screen still running, null when none.
    static KvLoading* s_Loading;

    virtual void load() {}
    void load(eng::Array* params) override { (void)params; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Presses the heads-up back button: the tutorial closes and the hub comes back.
    void exitWar();
    void createMap();
    void checkTask(float dt);

    void onMapFight(unsigned stageId) override;
    void campaignBack() override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;
    void onButtonClick(KvButton* button) override { (void)button; }

    KvMapPanel* getMap() const { return m_map; }
    KvFightLayer* getFightLayer() const { return m_fightLayer; }
    KvMenuLayer* getHud() const { return m_hud; }
    int getStageId() const { return m_stageId; }

private:
    friend class KvSceneSingleton<KvWarScene>;
    KvWarScene() = default;
    ~KvWarScene() override;
    void openLoading(int tag, int from, int to);
    void setBackShown(bool shown);

    KvMenuLayer* m_hud = nullptr;         // child
    KvMapPanel* m_map = nullptr;          // child, null while a battle is shown
    KvFightLayer* m_fightLayer = nullptr; // the one reference from KvFightLayer::create
    int m_stageId = 0;
};

} // namespace Korvane
