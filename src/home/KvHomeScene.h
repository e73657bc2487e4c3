// The home city scene singleton as the hub reaches it: created on first use (construct, load,
// init), released when the hub is entered again. Main thread only. The screens of the feature are
// built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvHomeLayer;
class KvHomeMenuLayer;

class KvHomeScene : public eng::Scene, private KvSceneSingleton<KvHomeScene> {
public:
    using KvSceneSingleton<KvHomeScene>::scene;
    using KvSceneSingleton<KvHomeScene>::releasescene;
    using KvSceneSingleton<KvHomeScene>::IsMyRun;
    using KvSceneSingleton<KvHomeScene>::current;
    virtual void load() {}
    // The map layer and the menu, null until the home city builds them.
    KvHomeLayer* getHomeLayer() const { return m_layer; }
    KvHomeMenuLayer* getMenu() const { return m_menu; }

private:
    friend class KvSceneSingleton<KvHomeScene>;
    KvHomeScene() = default;
    KvHomeLayer* m_layer = nullptr;    // child
    KvHomeMenuLayer* m_menu = nullptr; // child
};

} // namespace Korvane
