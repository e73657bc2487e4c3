// The home city model singleton: the placed objects, roads and build queue of the city being shown.
// Main thread only.
#pragma once

namespace Korvane {

class KvHomeInfo {
public:
    static KvHomeInfo* getHomeInfo();

    // Deletes every placed object and queue record; the static descriptions stay.
    void clearbuild();

private:
    KvHomeInfo() = default;
};

} // namespace Korvane
