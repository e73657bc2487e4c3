/*
 * Gives access to the hub's registries, each held in a static inside its own accessor. A registry
 * is built when its accessor is first called, so code that fills one during start-up finds it
 * ready whatever order the files' statics are set up in. Each is allocated once and never deleted,
 * so the returned reference stays valid until the program ends, even while other static objects
 * are being destroyed.
 */
#include "home/KvHubSeams.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace Korvane {

KvHubSeams::Destinations& KvHubSeams::destinations() {
    static auto* s_registry = new Destinations("KvHubSeams destinations");
    return *s_registry;
}

KvHubSeams::CountryJoining& KvHubSeams::countryJoining() {
    static auto* s_registry = new CountryJoining("KvHubSeams country joining");
    return *s_registry;
}

KvHubSeams::FightLayers& KvHubSeams::fightLayers() {
    static auto* s_registry = new FightLayers("KvHubSeams fight layers");
    return *s_registry;
}

KvHubSeams::PlayerWindows& KvHubSeams::playerWindows() {
    static auto* s_registry = new PlayerWindows("KvHubSeams player windows");
    return *s_registry;
}

KvHubSeams::Figures& KvHubSeams::figures() {
    static auto* s_registry = new Figures("KvHubSeams figures");
    return *s_registry;
}

KvHubSeams::SceneWindows& KvHubSeams::sceneWindows() {
    static auto* s_registry = new SceneWindows("KvHubSeams scene windows");
    return *s_registry;
}

KvHubSeams::Layers& KvHubSeams::layers() {
    static auto* s_registry = new Layers("KvHubSeams layers");
    return *s_registry;
}

KvHubSeams::Openers& KvHubSeams::openers() {
    static auto* s_registry = new Openers("KvHubSeams openers");
    return *s_registry;
}

KvHubSeams::Releases& KvHubSeams::releases() {
    static auto* s_registry = new Releases("KvHubSeams releases");
    return *s_registry;
}

KvHubSeams::EntryChecks& KvHubSeams::entryChecks() {
    static auto* s_registry = new EntryChecks("KvHubSeams entry checks");
    return *s_registry;
}

} // namespace Korvane
