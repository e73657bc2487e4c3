// One unit of an army on the battle grid, read from a battle report. The playback adds its own
// drawing fields behind these and owns the grid-to-pixel rule.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvArmySoldier {
    // Copied from the owning army.
    std::string armyName;
    int32_t unitId = 0;
    uint8_t row = 0;
    uint8_t column = 0;
    // Non-zero for the general's own figure.
    uint8_t isGeneral = 0;
    // 1 faces right, any other value left.
    int32_t facing = 0;
    // In grid cells.
    uint8_t width = 0;
};

} // namespace Korvane
