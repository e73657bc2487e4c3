// The elite stages' scene: the elite panel under the heads-up back button. A challenge asks the
// server for the battle through the campaign request; a loading screen covers the switch to the
// replay, and closing the replay builds a new panel, which comes back on the same difficulty,
// chapter and stage. A singleton created on first use (construct, load, init) and released when
// the hub is entered again; it holds the one reference of the replay layer while a battle is shown.
// Main thread only.
#pragma once

#include "battle/KvElitePanelV2Delegate.h"
#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvElitePanelV2;
class KvFightLayer;
class KvLoading;
class KvMenuLayer;

class KvEliteScene : public KvScene,
                     public KvButtonDelegate,
                     public KvElitePanelV2Delegate,
                     public KvLoadingDelegate,
                     public KvFightDelegate,
                     public KvReportInfoDelegate,
                     private KvSceneSingleton<KvEliteScene> {
public:
    enum LoadingTag { kBackToPanel = 1, kToFight = 2 };
    static constexpr int kHudZOrder = 10000;
    static constexpr int kBackGuideButton = 205055;

    using KvSceneSingleton<KvEliteScene>::scene;
    using KvSceneSingleton<KvEliteScene>::IsMyRun;
    using KvSceneSingleton<KvEliteScene>::current;
    // Resets the stage model's jump target, destroys the singleton (current() is null afterwards)
    // and lets go of the report delegate.
    static void releasescene();
    // Opens the task panel while the elite guide runs.
    static void checkTask();
    // Set from the battle report until the next panel is built.
    static bool isFighting;

    virtual void load() {}
    void load(eng::Array* params) override { (void)params; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Presses the heads-up back button: the tutorial closes and the hub comes back.
    void exitWar();
    void createElite();

    void onButtonClick(KvButton* button) override { (void)button; }
    void onEliteFight(unsigned int stageId) override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;
    void campaignBack() override;

    KvElitePanelV2* getPanel() const { return m_panel; }
    KvFightLayer* getFightLayer() const { return m_fightLayer; }
    KvMenuLayer* getHud() const { return m_hud; }
    int getStageId() const { return m_stageId; }
    // The loading screen of this scene still running, null when none.
    KvLoading* getLoading() const { return m_loading; }

private:
    friend class KvSceneSingleton<KvEliteScene>;
    KvEliteScene() = default;
    ~KvEliteScene() override;
    void openLoading(int tag);
    // Clears the report's delegate, the stage model's listener and the loading screen's delegate
    // where they are this scene or its panel.
    void detach();
    void setBackShown(bool shown);

    KvMenuLayer* m_hud = nullptr;         // child
    KvElitePanelV2* m_panel = nullptr;    // child, null while a battle is shown
    KvFightLayer* m_fightLayer = nullptr; // the one reference from KvFightLayer::create
    KvLoading* m_loading = nullptr;       // not owned; cleared when it completes or the scene goes
    int m_stageId = 0;
};

} // namespace Korvane
