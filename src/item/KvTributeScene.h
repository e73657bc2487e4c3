// The tribute ship scene singleton as the hub and the chat monitor reach it: created on first use (construct,
// load, init), released when the hub is entered again. Main thread only. The screens of the feature are built
// on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvTributeScene : public eng::Scene, private KvSceneSingleton<KvTributeScene> {
public:
    using KvSceneSingleton<KvTributeScene>::scene;
    using KvSceneSingleton<KvTributeScene>::IsMyRun;
    using KvSceneSingleton<KvTributeScene>::current;
    // Lets go of the report delegate and the stage state, then destroys the singleton.
    static void releasescene();
    virtual void load() {}
    // What its heads-up back button does: the tutorial closes and the hub comes back.
    void exitWar() { KvMenuLayer::pressBack(); }

private:
    friend class KvSceneSingleton<KvTributeScene>;
    KvTributeScene() = default;
};

} // namespace Korvane
