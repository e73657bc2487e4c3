// The elite stages' scene: the elite panel under the heads-up back button. A challenge asks the
// server for the battle through the campaign request; a loading screen covers the switch to the
// replay, and closing the replay builds a new panel, which comes back on the same difficulty,
// chapter and stage. A singleton created on first use (construct, load, init) and released when
// the hub is entered again. Main thread only.
#pragma once

#include "battle/KvBattleScene.h"
#include "battle/KvElitePanelV2Delegate.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvElitePanelV2;

class KvEliteScene : public KvBattleScene,
                     public KvElitePanelV2Delegate,
                     private KvSceneSingleton<KvEliteScene> {
public:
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

    void createElite() { createPanel(); }

    void onEliteFight(unsigned int stageId) override;
    void campaignBack() override;

    KvElitePanelV2* getPanel() const;
    // The loading screen of this scene still running, null when none.
    KvLoading* getLoading() const { return backLoading() ? backLoading() : fightLoading(); }

private:
    friend class KvSceneSingleton<KvEliteScene>;
    KvEliteScene();
    ~KvEliteScene() override;
    eng::Node* buildPanel() override;
    void onPanelLoaded() override;
    void forgetPanelListeners() override;
};

} // namespace Korvane
