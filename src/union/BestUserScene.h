// The player contest scene singleton as the hub reaches it: created on first use, released when the hub is
// entered again. Main thread only. The screens of the player contest are built on it.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class BestUserScene : public eng::Scene {
public:
    // Never null: creates the singleton (construct, load, init) when none exists.
    static BestUserScene* scene();
    // Destroys the singleton if there is one.
    static void releasescene();
    // The singleton, or null; never creates it.
    static BestUserScene* current() { return s_scene; }

    virtual void load() {}

private:
    BestUserScene() = default;

    static BestUserScene* s_scene;
};

} // namespace Korvane
