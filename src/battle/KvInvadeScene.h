// The barbarian invasion scene singleton as the hub reaches it: created on first use (construct, load,
// init), released when the hub is entered again. Main thread only. The screens of the feature are
// built on it.
#pragma once

#include "engine/Scene.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvInvadeScene : public eng::Scene, private KvSceneSingleton<KvInvadeScene> {
public:
    using KvSceneSingleton<KvInvadeScene>::scene;
    using KvSceneSingleton<KvInvadeScene>::releasescene;
    using KvSceneSingleton<KvInvadeScene>::IsMyRun;
    using KvSceneSingleton<KvInvadeScene>::current;
    virtual void load() {}
    // What its heads-up back button does: the tutorial closes and the hub comes back.
    void exitWar() { KvMenuLayer::pressBack(); }

private:
    friend class KvSceneSingleton<KvInvadeScene>;
    KvInvadeScene() = default;
};

} // namespace Korvane
