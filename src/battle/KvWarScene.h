// The campaign scene: the chapter map under the heads-up back button. Choosing a stage asks the
// server for the battle; a loading screen covers the switch to the replay, and closing the replay
// brings the map back through another, which waits at 99 % until the map has preloaded. A singleton
// created on first use (construct, load, init) and released when the hub is entered again. Main
// thread only.
#pragma once

#include "battle/KvBattleScene.h"
#include "battle/KvMapPanelDelegate.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvMapPanel;

class KvWarScene : public KvBattleScene, public KvMapPanelDelegate, private KvSceneSingleton<KvWarScene> {
public:
    static constexpr int kBackToMap = kBackToPanel;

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

    void onEnterTransitionDidFinish() override;
    void createMap() { createPanel(); }
    void checkTask(float dt);

    void onMapFight(unsigned stageId) override;
    void campaignBack() override;

    KvMapPanel* getMap() const;

private:
    friend class KvSceneSingleton<KvWarScene>;
    KvWarScene();
    ~KvWarScene() override = default;
    eng::Node* buildPanel() override;
    void onBackLoaded() override;
};

} // namespace Korvane
