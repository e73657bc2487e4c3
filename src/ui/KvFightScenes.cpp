/*
 * Answers by scene number through two registries, built on first use and never destroyed.
 */
#include "ui/KvFightScenes.h"

namespace Korvane {

KvFightScenes::Running& KvFightScenes::running() {
    static auto* s_running = new Running("KvFightScenes running");
    return *s_running;
}

KvFightScenes::Exits& KvFightScenes::exits() {
    static auto* s_exits = new Exits("KvFightScenes exits");
    return *s_exits;
}

bool KvFightScenes::isRunning(Scene scene) {
    return running().contains(scene) && running().call(scene);
}

bool KvFightScenes::exit(Scene scene) {
    // The running check comes first, so an exit is not called for a scene that is not up.
    if (!isRunning(scene) || !exits().contains(scene)) return false;
    exits().call(scene);
    return true;
}

} // namespace Korvane
