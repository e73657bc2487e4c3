// The channel label of a chat line as the strip and the room show it: "[world]", "[country]",
// "[union]" or the system mark, with its colour; and the name colours. Texts from the tables.
#pragma once

#include "engine/Color.h"

#include <string>

namespace Korvane {

struct KvChatChannelLabel {
    static inline constexpr eng::Color3B kOwnName{243, 234, 160};
    static inline constexpr eng::Color3B kOtherName{0, 255, 48};
    static inline constexpr eng::Color3B kWhite{255, 255, 255};
    static inline constexpr eng::Color3B kGreen{0, 255, 0};
    static inline constexpr eng::Color3B kRed{255, 0, 0};
    static inline constexpr eng::Color3B kYellow{255, 255, 0};
    // The type of a line whose message the fixed text replaces.
    static constexpr int kReplacedType = 10;

    std::string text;
    eng::Color3B color = kRed;

    static KvChatChannelLabel of(int type);
};

} // namespace Korvane
