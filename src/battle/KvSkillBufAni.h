// One looping buff animation on a unit figure and the round ends it still survives. A record whose
// cartoon is null is free for the next buff. Owned by its figure.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

class KvCartoon;

struct KvSkillBufAni {
    // A child of the figure; not retained here.
    KvCartoon* cartoon = nullptr;
    std::uint8_t rounds = 0;
    // The buff picture when the figure made the cartoon from a buff row: put aside hidden when it
    // ends, for that picture's next buff. Empty for a cartoon handed in.
    std::string pic;
};

} // namespace Korvane
