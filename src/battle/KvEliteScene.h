// The elite stage scene singleton as the hub reaches it: created on first use (construct, load,
// init), released when the hub is entered again. Main thread only. The screens of the feature are
// built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvEliteScene : public eng::Scene, private KvSceneSingleton<KvEliteScene> {
public:
    using KvSceneSingleton<KvEliteScene>::scene;
    using KvSceneSingleton<KvEliteScene>::IsMyRun;
    using KvSceneSingleton<KvEliteScene>::current;
    // Lets go of the report delegate and the stage state, then destroys the singleton.
    static void releasescene();
    // Set while a battle is being fought from this scene.
    static bool isFighting;
    virtual void load() {}
    // What its heads-up back button does: the tutorial closes and the hub comes back.
    void exitWar() { KvMenuLayer::pressBack(); }

private:
    friend class KvSceneSingleton<KvEliteScene>;
    KvEliteScene() = default;
};

} // namespace Korvane
