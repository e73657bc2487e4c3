// The team campaign scene: the team panel under the heads-up back button. The leader's start asks the
// server for the battle; a member's poll may bring the same report. A loading screen covers the
// switch to the replay, and closing the replay brings a new panel through another, which waits at
// 99 % until the panel finishes it. A singleton created on first use (construct, load, init) and
// released when the hub is entered again. Main thread only.
#pragma once

#include "battle/KvBattleScene.h"
#include "battle/KvYangSanPanelDelegate.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvYangSanPanel;

class KvYangSanScene : public KvBattleScene,
                       public KvYangSanPanelDelegate,
                       private KvSceneSingleton<KvYangSanScene> {
public:
    using KvSceneSingleton<KvYangSanScene>::scene;
    using KvSceneSingleton<KvYangSanScene>::IsMyRun;
    using KvSceneSingleton<KvYangSanScene>::current;
    // Lets go of the report delegate, the stage state and the pending loading screen, then destroys
    // the singleton.
    static void releasescene();
    // The way back from a replay while it runs; null once it completed or the scene went.
    static KvLoading* s_Loading;

    void createYangSan() { createPanel(); }

    void onYangSanFight(unsigned stageId) override;
    void onYangSanReport(unsigned stageId, eng::Dictionary* reply) override;
    void startWarBack() override;
    // A stored team report never comes through the report model here: polls bring it.
    void getTeamReportBack() override {}

    KvYangSanPanel* getPanel() const;

private:
    friend class KvSceneSingleton<KvYangSanScene>;
    KvYangSanScene();
    ~KvYangSanScene() override = default;
    eng::Node* buildPanel() override;
};

} // namespace Korvane
