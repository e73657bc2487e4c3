// The arena scene singleton as the hub reaches it: created on first use, released when the hub is
// entered again. Main thread only. The screens of the arena are built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class SportsScene : public eng::Scene, private KvSceneSingleton<SportsScene> {
public:
    using KvSceneSingleton<SportsScene>::scene;
    using KvSceneSingleton<SportsScene>::releasescene;
    using KvSceneSingleton<SportsScene>::IsMyRun;
    using KvSceneSingleton<SportsScene>::current;

    virtual void load() {}

private:
    friend class KvSceneSingleton<SportsScene>;
    SportsScene() = default;
};

} // namespace Korvane
