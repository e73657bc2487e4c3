// The world map scene singleton as the hub, the chat monitor and the player state reach it: created
// on demand, released by the hub, told about pushed city changes and asked to reload its cities.
// Main thread only. The map layer and HUD are built by the world map screens; until the map layer
// exists the push operations change nothing.
#pragma once

#include "engine/Scene.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvSceneSingleton.h"
#include "world/CountryInfo.h"

#include <vector>

namespace Korvane {

class WorldScene : public eng::Scene, public KvHttpPost1Delegate, private KvSceneSingleton<WorldScene> {
public:
    using KvSceneSingleton<WorldScene>::IsMyRun;
    using KvSceneSingleton<WorldScene>::current;

    // Creates the singleton when none exists and marks the world map valid; null only when it could
    // not be built.
    static WorldScene* scene();
    // Marks the world map invalid and destroys the singleton if there is one.
    static void releasescene();
    static bool isValid() { return s_valid; }

    void setCityCountry(unsigned city, unsigned newCountry, int oldCountry);
    void captrue(int city, int country);
    void setHp(int value);
    // Asks for the city list again (command 129).
    void refreshHandler();

    // Set while the player still has to join a country; the hub opens country joining.
    static bool isAddCountry;
    static std::vector<CountryInfo> countryList;

private:
    friend class KvSceneSingleton<WorldScene>;
    WorldScene() = default;
    ~WorldScene() override;

    static bool s_valid;
};

} // namespace Korvane
