// The barbarian invasion's scene: the invasion panel under the heads-up back button. A fight asks
// the server for the battle of the current wave; a loading screen covers the switch to the replay,
// and closing the replay builds a new panel, which asks for the record again. A singleton created
// on first use (construct, load, init) and released when the hub is entered again. Main thread only.
#pragma once

#include "battle/KvBattleScene.h"
#include "battle/KvInvadePanelDelegate.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvInvadePanel;

class KvInvadeScene : public KvBattleScene,
                      public KvInvadePanelDelegate,
                      private KvSceneSingleton<KvInvadeScene> {
public:
    // The replay's mode for every invasion battle.
    static constexpr int kFightMode = 1;

    using KvSceneSingleton<KvInvadeScene>::scene;
    using KvSceneSingleton<KvInvadeScene>::IsMyRun;
    using KvSceneSingleton<KvInvadeScene>::current;
    // Destroys the singleton (current() is null afterwards) and forgets its pending loading screen.
    static void releasescene();
    // The way back from a battle still running, null when none.
    static KvLoading* s_Loading;

    void createInvade() { createPanel(); }

    void onInvadeFight(unsigned int waveId) override;
    void invadeWarBack() override;

    KvInvadePanel* getPanel() const;
    // The loading screen into a battle still running, null when none.
    KvLoading* getFightLoading() const { return fightLoading(); }

private:
    friend class KvSceneSingleton<KvInvadeScene>;
    KvInvadeScene();
    ~KvInvadeScene() override;
    eng::Node* buildPanel() override;
    void onPanelLoaded() override;
    void forgetPanelListeners() override;
};

} // namespace Korvane
