// The description of one landform kind of the home city, from the configuration table `surface`.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvSurfaceRes {
    int id = 0;
    // "xxx" and "surface_1.png" when the kind has no row.
    std::string name;
    std::string pic;
    // Footprint edge in tiles.
    uint8_t size = 0;
    uint16_t type = 0;
};

} // namespace Korvane
