// The tribute ship scene singleton as the hub and the chat monitor reach it: created on first use (construct,
// load, init), released when the hub is entered again. Main thread only. The screens of the feature are built
// on it.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class KvTributeScene : public eng::Scene {
public:
    // Never null: creates the singleton when none exists.
    static KvTributeScene* scene();
    // Destroys the singleton if there is one.
    static void releasescene();
    // True while the singleton is the running scene.
    static bool IsMyRun();
    // The singleton, or null; never creates it.
    static KvTributeScene* current() { return s_scene; }
    virtual void load() {}

private:
    KvTributeScene() = default;
    static KvTributeScene* s_scene;
};

} // namespace Korvane
