// The player contest scene singleton as the hub reaches it: created on first use, released when the hub is
// entered again. Main thread only. The screens of the player contest are built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class BestUserScene : public eng::Scene, private KvSceneSingleton<BestUserScene> {
public:
    using KvSceneSingleton<BestUserScene>::scene;
    using KvSceneSingleton<BestUserScene>::releasescene;
    using KvSceneSingleton<BestUserScene>::current;

    virtual void load() {}

private:
    friend class KvSceneSingleton<BestUserScene>;
    BestUserScene() = default;
};

} // namespace Korvane
