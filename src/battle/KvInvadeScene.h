// The barbarian invasion's scene: the invasion panel under the heads-up back button. A fight asks
// the server for the battle of the current wave; a loading screen covers the switch to the replay,
// and closing the replay builds a new panel, which asks for the record again. A singleton created
// on first use (construct, load, init) and released when the hub is entered again; it holds the one
// reference of the replay layer while a battle is shown. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "battle/KvInvadePanelDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvFightLayer;
class KvInvadePanel;
class KvLoading;
class KvMenuLayer;

class KvInvadeScene : public KvScene,
                      public KvButtonDelegate,
                      public KvInvadePanelDelegate,
                      public KvLoadingDelegate,
                      public KvFightDelegate,
                      public KvReportInfoDelegate,
                      private KvSceneSingleton<KvInvadeScene> {
public:
    enum LoadingTag { kBackToPanel = 1, kToFight = 2 };
    static constexpr int kHudZOrder = 10000;
    // The replay's mode for every invasion battle.
    static constexpr int kFightMode = 1;

    using KvSceneSingleton<KvInvadeScene>::scene;
    using KvSceneSingleton<KvInvadeScene>::IsMyRun;
    using KvSceneSingleton<KvInvadeScene>::current;
    // Destroys the singleton (current() is null afterwards) and forgets its pending loading screen.
    static void releasescene();
    // The way back from a battle still running, null when none.
    static KvLoading* s_Loading;

    virtual void load() {}
    void load(eng::Array* params) override { (void)params; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Presses the heads-up back button: the hub comes back.
    void exitWar();
    void createInvade();

    void onButtonClick(KvButton* button) override { (void)button; }
    void onInvadeFight(unsigned int waveId) override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;
    void invadeWarBack() override;

    KvInvadePanel* getPanel() const { return m_panel; }
    KvFightLayer* getFightLayer() const { return m_fightLayer; }
    KvMenuLayer* getHud() const { return m_hud; }
    // The loading screen into a battle still running, null when none.
    KvLoading* getFightLoading() const { return m_toFight; }

private:
    friend class KvSceneSingleton<KvInvadeScene>;
    KvInvadeScene() = default;
    ~KvInvadeScene() override;
    KvLoading* openLoading(int tag);
    // Clears the stage model's listener, the report's delegate and the loading screens' delegates
    // where they are this scene or its panel.
    void detach();
    void setBackShown(bool shown);

    KvMenuLayer* m_hud = nullptr;         // child
    KvInvadePanel* m_panel = nullptr;     // child, null while a battle is shown
    KvFightLayer* m_fightLayer = nullptr; // the one reference from KvFightLayer::create
    KvLoading* m_toFight = nullptr;       // not owned; cleared when it completes or the scene goes
};

} // namespace Korvane
