// One looping buff animation on a unit figure and the round ends it still survives. A record whose
// cartoon is null is free for the next buff. Owned by its figure.
#pragma once

#include <cstdint>

namespace Korvane {

class KvCartoon;

struct KvSkillBufAni {
    // A child of the figure; not retained here.
    KvCartoon* cartoon = nullptr;
    std::uint8_t rounds = 0;
};

} // namespace Korvane
