// The campaign map scene singleton as the hub reaches it: created on first use (construct, load,
// init), released when the hub is entered again. Main thread only. The screens of the feature are
// built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvWarScene : public eng::Scene, private KvSceneSingleton<KvWarScene> {
public:
    using KvSceneSingleton<KvWarScene>::scene;
    using KvSceneSingleton<KvWarScene>::IsMyRun;
    using KvSceneSingleton<KvWarScene>::current;
    // Lets go of the report delegate and the stage state, then destroys the singleton.
    static void releasescene();
    // Set while a battle is being fought from this scene.
    static bool isFighting;
    virtual void load() {}

private:
    friend class KvSceneSingleton<KvWarScene>;
    KvWarScene() = default;
};

} // namespace Korvane
