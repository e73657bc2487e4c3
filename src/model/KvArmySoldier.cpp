// The battle grid's geometry for one unit.
#include "model/KvArmySoldier.h"

namespace Korvane {

// Converts grid cells to pixel points and steps a point towards a target frame by frame. Rows
// count downward while y grows upward, hence the subtraction from 20. With facing 1, width 2 and
// no offset, row 1, column 4 gives x = 3 * 35 = 105 and y = 19.5 * 15 = 292.5. A walk takes its
// direction from whereFrom, then calls moveOver until it returns true.
eng::Point KvArmySoldier::getMovePt(int r, int c) const {
    const float dx = facing == 1 ? offset.x : pixelWidth - offset.x;
    return eng::Point((c - width * 0.5f) * 35 - dx, (20 - (r - 0.5f)) * 15 + offset.y);
}

void KvArmySoldier::setPt(int r, int c) {
    // Cells are kept in 8 bits, and initPt works from the stored values, so r and c must lie in 0
    // to 255.
    row = static_cast<uint8_t>(r);
    column = static_cast<uint8_t>(c);
    initPt();
}

uint8_t KvArmySoldier::whereFrom(const eng::Point& from, const eng::Point& target) {
    const bool right = target.x > from.x, left = target.x < from.x;
    const bool up = target.y > from.y, down = target.y < from.y;
    if (right) return up ? RightUp : down ? RightDown : Right;
    if (left) return up ? LeftUp : down ? LeftDown : Left;
    if (up) return Up;
    if (down) return Down;
    return Same;
}

// Going RightUp from (0, 0) to (10, 4) with s = 4, the first call reaches (4, 4) and turns to
// Right, the second reaches (8, 4), and the third is held at (10, 4) and returns true.
bool KvArmySoldier::moveOver(eng::Point& p, const eng::Point& target, uint8_t& direction, float s) {
    bool xDone = false, yDone = false;
    switch (direction) {
    case Right:
    case RightUp:
    case RightDown:
        p.x += s;
        xDone = p.x >= target.x;
        break;
    case Left:
    case LeftUp:
    case LeftDown:
        p.x -= s;
        xDone = p.x <= target.x;
        break;
    default:
        break;
    }
    switch (direction) {
    case Up:
    case RightUp:
    case LeftUp:
        p.y += s;
        yDone = p.y >= target.y;
        break;
    case Down:
    case RightDown:
    case LeftDown:
        p.y -= s;
        yDone = p.y <= target.y;
        break;
    default:
        break;
    }
    // Pulls an overshoot back, so the point ends exactly on the target.
    if (xDone) p.x = target.x;
    if (yDone) p.y = target.y;
    switch (direction) {
    case Right:
    case Left:
        return xDone;
    case Up:
    case Down:
        return yDone;
    case RightUp:
    case LeftUp:
    case RightDown:
    case LeftDown:
        if (xDone && yDone) return true;
        if (xDone)
            direction = (direction == RightUp || direction == LeftUp) ? Up : Down;
        else if (yDone)
            direction = (direction == RightUp || direction == RightDown) ? Right : Left;
        return false;
    default:
        return false;
    }
}

} // namespace Korvane
