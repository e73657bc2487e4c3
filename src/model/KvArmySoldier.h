// One unit of an army on the battle grid, read from a battle report. The playback adds its own
// drawing fields behind these and owns the grid-to-pixel rule: a cell maps to the top-left point of
// the unit's figure, 35 pixels a column and 15 a row, and walks advance that point a step a frame.
#pragma once

#include "engine/Geometry.h"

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

    // Drawing fields, filled by the playback.
    uint16_t pixelWidth = 0;
    eng::Point point;
    eng::Point offset;
    int32_t hp = 0;
    uint8_t moveSpeed = 0;
    // Pixels a frame.
    float walkSpeed = 0;

    // Directions from a point to a target (y grows upward).
    enum Direction : uint8_t {
        Same = 0,
        Right = 1,
        RightUp = 2,
        Up = 3,
        LeftUp = 4,
        Left = 5,
        LeftDown = 6,
        Down = 7,
        RightDown = 8
    };

    eng::Point getMovePt(int r, int c) const;
    void setPt(int r, int c);
    void initPt() { point = getMovePt(row, column); }
    uint8_t wherePt(const eng::Point& target) const { return whereFrom(point, target); }
    static uint8_t whereFrom(const eng::Point& from, const eng::Point& target);
    // Advances p by s on each axis the direction moves; true on arrival. A diagonal whose one axis
    // arrives first turns into the straight direction of the other. Direction 0 never arrives.
    static bool moveOver(eng::Point& p, const eng::Point& target, uint8_t& direction, float s);
};

} // namespace Korvane
