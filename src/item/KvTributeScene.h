// The tribute ship scene: the sea panel under a heads-up menu of which only the back button shows,
// and the robbery battles. A robbery asks the battle report model for the fight; its report removes
// the panel and a loading screen (tag 2) brings the replay; closing the replay brings a fresh panel
// through a loading screen (tag 1), which loads the sea again. A singleton from the first scene()
// call until the hub releases it; main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "item/KvTributePanelDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvLoading;
class KvMenuLayer;
class KvTributePanel;

class KvTributeScene : public KvScene,
                       public KvButtonDelegate,
                       public KvTributePanelDelegate,
                       public KvLoadingDelegate,
                       public KvFightDelegate,
                       public KvReportInfoDelegate,
                       private KvSceneSingleton<KvTributeScene> {
public:
    static constexpr int kBackLoadingTag = 1;
    static constexpr int kFightLoadingTag = 2;
    static constexpr int kMenuZOrder = 10000;

    using KvSceneSingleton<KvTributeScene>::scene;
    using KvSceneSingleton<KvTributeScene>::IsMyRun;
    using KvSceneSingleton<KvTributeScene>::current;
    // Lets go of the report delegate, then destroys the singleton.
    static void releasescene();
    // The loading screen the last replay's close opened, until it completes.
    static KvLoading* pendingLoading() { return s_loading; }

    ~KvTributeScene() override;
    bool init() override;
    void load(eng::Array* params) override { (void)params; }
    void load() {}
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onButtonClick(KvButton* button) override { (void)button; }
    void onRobberyFight(int uid) override;
    void onRobberyNpcFight(int npcShipId) override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;
    void robberyBack() override;
    void robberyNpcBack() override;

    // Builds the sea panel unless one is shown.
    void createTribute();
    // What its heads-up back button does: the tutorial closes and the hub comes back.
    void exitWar();

    KvTributePanel* getPanel() const { return m_panel; }
    KvMenuLayer* getMenu() const { return m_menu; }
    eng::Node* getFightLayer() const { return m_fightLayer; }
    int getTargetId() const { return m_targetId; }

private:
    friend class KvSceneSingleton<KvTributeScene>;
    KvTributeScene() = default;
    void showBack(bool shown);
    KvLoading* openLoading(int tag);

    static KvLoading* s_loading;

    KvMenuLayer* m_menu = nullptr;     // child
    KvTributePanel* m_panel = nullptr; // child while no battle is shown
    eng::Node* m_fightLayer = nullptr; // one reference from its creation until the replay closes
    int m_targetId = 0;
    // A tag-2 loading is on its way to the replay: a second report opens no second one.
    bool m_fightLoading = false;
};

} // namespace Korvane
