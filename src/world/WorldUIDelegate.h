// What the world map's HUD and its panels ask of the scene.
#pragma once

namespace Korvane {

class WorldUIDelegate {
public:
    virtual ~WorldUIDelegate() = default;
    // Leave the world map for the hub.
    virtual void onWorldClose() {}
};

} // namespace Korvane
