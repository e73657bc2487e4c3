// The text colours every screen shares, so that a caption or a body text looks the same on each.
#pragma once

#include "engine/Color.h"

namespace Korvane {

// Captions, numbers and titles.
inline constexpr eng::Color3B kColorGold(240, 167, 40);
// Body texts and values.
inline constexpr eng::Color3B kColorPale(243, 234, 160);
// Loading tips and progress.
inline constexpr eng::Color3B kColorYellow(255, 255, 0);

// A ranking row's colour: ranks 1 to 3 have their own, every other rank the bronze one.
inline eng::Color3B rankColor(int rank) {
    switch (rank) {
    case 1:
        return eng::Color3B(246, 0, 255);
    case 2:
        return eng::Color3B(0, 132, 255);
    case 3:
        return eng::Color3B(16, 204, 43);
    default:
        return eng::Color3B(171, 140, 70);
    }
}

} // namespace Korvane
