// The union contest scene singleton as the hub reaches it: created on first use, released when the hub is
// entered again. Main thread only. The screens of the union contest are built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class BestUnionScene : public eng::Scene, private KvSceneSingleton<BestUnionScene> {
public:
    using KvSceneSingleton<BestUnionScene>::scene;
    using KvSceneSingleton<BestUnionScene>::releasescene;
    using KvSceneSingleton<BestUnionScene>::current;

    virtual void load() {}

private:
    friend class KvSceneSingleton<BestUnionScene>;
    BestUnionScene() = default;
};

} // namespace Korvane
