// The team campaign scene: the team panel under the heads-up back button. The leader's start asks the
// server for the battle; a member's poll may bring the same report. A loading screen covers the
// switch to the replay, and closing the replay brings a new panel through another, which waits at
// 99 % until the panel finishes it. A singleton created on first use (construct, load, init) and
// released when the hub is entered again; it holds the one reference of the replay layer while a
// battle is shown. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "battle/KvYangSanPanelDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvFightLayer;
class KvLoading;
class KvYangSanPanel;

class KvYangSanScene : public KvScene,
                       public KvButtonDelegate,
                       public KvYangSanPanelDelegate,
                       public KvLoadingDelegate,
                       public KvFightDelegate,
                       public KvReportInfoDelegate,
                       private KvSceneSingleton<KvYangSanScene> {
public:
    enum LoadingTag { kBackToPanel = 1, kToFight = 2 };
    static constexpr int kHudZOrder = 10000;

    using KvSceneSingleton<KvYangSanScene>::scene;
    using KvSceneSingleton<KvYangSanScene>::IsMyRun;
    using KvSceneSingleton<KvYangSanScene>::current;
    // Lets go of the report delegate, the stage state and the pending loading screen, then destroys
    // the singleton.
    static void releasescene();
    // The way back from a replay while it runs; null once it completed or the scene went.
    static KvLoading* s_Loading;

    virtual void load() {}
    void load(eng::Array* params) override { (void)params; }
    bool init() override;
    // Presses the heads-up back button: the tutorial closes and the hub comes back.
    void exitWar();
    void createYangSan();

    void onButtonClick(KvButton* button) override { (void)button; }
    void onYangSanFight(unsigned stageId) override;
    void onYangSanReport(unsigned stageId, eng::Dictionary* reply) override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;
    void startWarBack() override;
    // A stored team report never comes through the report model here: polls bring it.
    void getTeamReportBack() override {}

    KvYangSanPanel* getPanel() const { return m_panel; }
    KvFightLayer* getFightLayer() const { return m_fightLayer; }
    KvMenuLayer* getHud() const { return m_hud; }

private:
    friend class KvSceneSingleton<KvYangSanScene>;
    KvYangSanScene() = default;
    ~KvYangSanScene() override;
    void setBackShown(bool shown);

    KvMenuLayer* m_hud = nullptr;         // child
    KvYangSanPanel* m_panel = nullptr;    // child, null while a battle is shown
    KvFightLayer* m_fightLayer = nullptr; // the one reference from KvFightLayer::create
};

} // namespace Korvane
