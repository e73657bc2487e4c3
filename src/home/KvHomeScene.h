// The home city scene singleton as the hub reaches it: created on first use (construct, load,
// init), released when the hub is entered again. Main thread only. The screens of the feature are
// built on it.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class KvHomeLayer;
class KvHomeMenuLayer;

class KvHomeScene : public eng::Scene {
public:
    // Never null: creates the singleton when none exists.
    static KvHomeScene* scene();
    // Destroys the singleton if there is one.
    static void releasescene();
    // True while the singleton is the running scene.
    static bool IsMyRun();
    // The singleton, or null; never creates it.
    static KvHomeScene* current() { return s_scene; }
    virtual void load() {}
    // The map layer and the menu, null until the home city builds them.
    KvHomeLayer* getHomeLayer() const { return m_layer; }
    KvHomeMenuLayer* getMenu() const { return m_menu; }

private:
    KvHomeScene() = default;
    KvHomeLayer* m_layer = nullptr;    // child
    KvHomeMenuLayer* m_menu = nullptr; // child
    static KvHomeScene* s_scene;
};

} // namespace Korvane
