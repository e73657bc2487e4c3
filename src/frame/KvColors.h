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

} // namespace Korvane
