// The place of one soldier soul on its soldier type's picture, as "soul.json" gives it.
#pragma once

namespace Korvane {

struct SoulPoint {
    int index = 0;
    float x = 0;
    float y = 0;
};

} // namespace Korvane
