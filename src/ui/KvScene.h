// The base of every full-screen scene of the game: an engine scene listed, while it exists, in the
// process-wide list of game scenes, with the loading hook each concrete scene implements and
// scene-level notifications that do nothing here. Main thread only.
#pragma once

#include "engine/Scene.h"

#include <vector>

namespace eng {
class Array;
class Ref;
} // namespace eng

namespace Korvane {

class KvSceneSwitcher;

class KvScene : public eng::Scene {
public:
    // Every KvScene alive, in order of construction.
    static std::vector<KvScene*> s_allScenes;

    // The director's running scene when it is a game scene, else null.
    static KvScene* getCurentScene();

    KvScene();
    ~KvScene() override;

    bool init() override;
    void onEnter() override;

    virtual void onReceiveMemoryWarning() {}
    virtual bool mustUpdateIcon() { return false; }
    virtual eng::Ref* switchSceneWithArray(const char* name, eng::Array* params);
    virtual bool compareSceneParams(eng::Array* params) {
        (void)params;
        return true;
    }
    // Runs init again once a deferred load is done.
    virtual void load_finished() { init(); }
    virtual void load(eng::Array* params) = 0;
    virtual int getLoadPrecent() { return m_loadPercent; }
    virtual const char* getLoadStepName() { return ""; }
    virtual const char* getThumbImageName() { return nullptr; }
    virtual void onDidBecomeActive() {}
    virtual void onWillResignActive() {}
    virtual void onShowRightPanel(eng::Node* node) { (void)node; }
    virtual void onCloseRightPanel(eng::Node* node) { (void)node; }
    virtual void setSceneVisible(bool visible) { (void)visible; }

    void setSceneSwitcher(KvSceneSwitcher* switcher) { m_switcher = switcher; }

protected:
    int m_loadPercent = 0;
    KvSceneSwitcher* m_switcher = nullptr; // not owned
};

} // namespace Korvane
