// The union contest scene singleton as the hub reaches it: created on first use, released when the hub is
// entered again. Main thread only. The screens of the union contest are built on it.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class BestUnionScene : public eng::Scene {
public:
    // Never null: creates the singleton (construct, load, init) when none exists.
    static BestUnionScene* scene();
    // Destroys the singleton if there is one.
    static void releasescene();
    // The singleton, or null; never creates it.
    static BestUnionScene* current() { return s_scene; }

    virtual void load() {}

private:
    BestUnionScene() = default;

    static BestUnionScene* s_scene;
};

} // namespace Korvane
