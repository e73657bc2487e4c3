// What a frame-animation player keeps about each of its animations, beside the animate action.
// Values only.
#pragma once

#include <cstdint>

namespace Korvane {

struct KvAiniInfo {
    // Seconds to wait after the animation before the next one; 0 for none.
    float pause = 0;
    // Kept for the callers that set it; playing does not read it.
    std::uint8_t repeat = 1;
    std::uint8_t frameCount = 0;
    float frameDelay = 0.083f;
};

} // namespace Korvane
