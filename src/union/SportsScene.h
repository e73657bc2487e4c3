// The arena scene singleton as the hub reaches it: created on first use, released when the hub is
// entered again. Main thread only. The screens of the arena are built on it.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class SportsScene : public eng::Scene {
public:
    // Never null: creates the singleton (construct, load, init) when none exists.
    static SportsScene* scene();
    // Destroys the singleton if there is one.
    static void releasescene();
    // The singleton, or null; never creates it.
    static SportsScene* current() { return s_scene; }

    virtual void load() {}

private:
    SportsScene() = default;

    static SportsScene* s_scene;
};

} // namespace Korvane
