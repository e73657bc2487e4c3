// The feature scenes that replay fights outside the battle folder, as the replay and its result panel ask
// after them: whether one is running and how to leave it through its heads-up back button. The arena, the
// tribute ships and the world map fill it from their folders' seams files; a scene nobody filled
// counts as not running. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

namespace Korvane {

class KvFightScenes {
public:
    enum Scene { Arena = 1, Tribute = 2, World = 3 };
    using Running = KvSeamRegistry<int, bool()>;
    using Exits = KvSeamRegistry<int, void()>;

    static Running& running();
    static Exits& exits();
    static bool isRunning(Scene scene);
    // Leaves the scene when it is running and has an exit; false when it was not left.
    static bool exit(Scene scene);
};

} // namespace Korvane
