// The team campaign scene singleton as the hub reaches it: created on first use (construct, load,
// init), released when the hub is entered again. Main thread only. The screens of the feature are
// built on it.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class KvYangSanScene : public eng::Scene {
public:
    // Never null: creates the singleton when none exists.
    static KvYangSanScene* scene();
    // Destroys the singleton if there is one.
    static void releasescene();
    // True while the singleton is the running scene.
    static bool IsMyRun();
    // The singleton, or null; never creates it.
    static KvYangSanScene* current() { return s_scene; }
    virtual void load() {}

private:
    KvYangSanScene() = default;
    static KvYangSanScene* s_scene;
};

} // namespace Korvane
