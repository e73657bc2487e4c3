// What the town hub reaches in the feature folders above it, filled by their seams files: the scene a
// loading tag leads to, the layer it adds over the town (the duel), what a Goto code opens, the feature
// scenes released on entering the hub, and checks run each time the hub is entered. Keyed, so installing
// again replaces; a missing entry logs once and does nothing. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace Korvane {

class KvFirstScene;

class KvHubSeams {
public:
    // Loading tag -> the scene it changes to (built at the loading screen's half point).
    using Destinations = KvSeamRegistry<int, eng::Scene*()>;
    // Loading tag -> a layer added over the town, made for the hub (one reference for the caller).
    using Layers = KvSeamRegistry<int, eng::Node*(KvFirstScene*)>;
    // Goto code -> what it opens.
    using Openers = KvSeamRegistry<int, void(KvFirstScene*)>;
    // Scene name -> its release, run when the hub clears the feature scenes.
    using Releases = KvSeamRegistry<std::string, void()>;
    // Owner name -> a check run when the hub has been entered.
    using EntryChecks = KvSeamRegistry<std::string, void(KvFirstScene*)>;

    static Destinations& destinations();
    static Layers& layers();
    static Openers& openers();
    static Releases& releases();
    static EntryChecks& entryChecks();
};

} // namespace Korvane
