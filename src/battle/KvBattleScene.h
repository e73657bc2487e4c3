// The pattern of every scene that starts battles from its own panel: the panel under the heads-up
// back button; the battle asked of the report model with the scene as its delegate; a loading
// screen (tag 2) whose half point builds the replay layer and whose end adds it; after the replay
// closes, a second one (tag 1) whose half point builds a new panel. A scene supplies its panel, its
// request and the steps its own rules add; what differs only as data is its Style. The scene holds
// the one reference of the replay layer while a battle is shown. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScene.h"

namespace Korvane {

class Errand;
class KvFightLayer;
class KvLoading;
class KvMenuLayer;

class KvBattleScene : public KvScene,
                      public KvButtonDelegate,
                      public KvLoadingDelegate,
                      public KvFightDelegate,
                      public KvReportInfoDelegate {
public:
    enum LoadingTag { kBackToPanel = 1, kToFight = 2 };
    static constexpr int kHudZOrder = 10000;
    // The replay is built for the stage the scene asked for.
    static constexpr int kAskedStage = -1;

    // What tells the scenes apart where the steps are the same.
    struct Style {
        const char* logTag = "KvBattleScene";
        int backGuideButton = 0;           // the back button's tutorial id; 0 registers none
        bool hudBeforePanel = false;       // the panel is handed the HUD when it is built
        bool (Errand::*guide)() = nullptr; // the tutorial that follows this scene's battles
        bool* fighting = nullptr;          // the scene's "a battle is shown" flag, if any
        KvLoading** published = nullptr;   // where the way back is published, if anywhere
        bool publishesFight = false;       // the way into a battle is published there too
        int backHalfFrom = 40;             // the way back: half mark from + random 0..9 ...
        int backEnd = 100;                 // ... and where its bar stops by itself
        int fightStage = kAskedStage;      // what the replay layer is built for
        bool badReportBox = true;          // a report with nothing to replay tells the player
    };

    virtual void load() {}
    void load(eng::Array* params) override { (void)params; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Presses the heads-up back button: the tutorial closes and the hub comes back.
    void exitWar();
    void setBackShown(bool shown);

    void onButtonClick(KvButton* button) override { (void)button; }
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;

    KvFightLayer* getFightLayer() const { return m_fightLayer; }
    KvMenuLayer* getHud() const { return m_hud; }
    int getStageId() const { return m_stageId; }

protected:
    explicit KvBattleScene(const Style& style) : m_style(style) {}
    ~KvBattleScene() override;

    // The scene's panel with its delegate set, autoreleased; null when it cannot be built.
    virtual eng::Node* buildPanel() = 0;
    // The panel is on screen and its scene done loading: the transition in, the way back or a
    // battle that could not be shown.
    virtual void onPanelLoaded() {}
    // The way back from a battle has finished.
    virtual void onBackLoaded() { onPanelLoaded(); }
    // Lets go of the model registrations the panel holds; derived destructors call it too.
    virtual void forgetPanelListeners() {}

    void createPanel();
    eng::Node* panel() const { return m_panel; }
    // False, logged (and told the player when the style says so) when the report has no rounds or
    // no armies.
    bool reportPlayable() const;
    // The report is ready: the panel goes and the loading screen into the battle runs.
    void enterFight();
    // No report, loading screen or tutorial step reaches this scene any more.
    void detach();
    KvLoading* fightLoading() const { return m_toFight; }
    KvLoading* backLoading() const { return m_toPanel; }

    int m_stageId = 0; // the stage last asked for

private:
    KvLoading* openLoading(int tag, int halfMark, int end);
    void forgetLoading(KvLoading* loading);
    bool guideRuns() const;
    void setFighting(bool fighting);
    void releaseFightLayer();

    Style m_style;
    KvMenuLayer* m_hud = nullptr;         // child
    eng::Node* m_panel = nullptr;         // child, null while a battle is shown
    KvFightLayer* m_fightLayer = nullptr; // the one reference from KvFightLayer::create
    KvLoading* m_toFight = nullptr;       // not owned; cleared when it completes or the scene goes
    KvLoading* m_toPanel = nullptr;       // not owned; cleared when it completes or the scene goes
};

} // namespace Korvane
