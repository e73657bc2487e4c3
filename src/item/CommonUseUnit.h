// One good of the levy replies (51 and 9): its resource id and how much of it the market takes.
// A plain value.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct CommonUseUnit {
    // The most goods read from a reply: ten rows of the levy grid, far more than its box shows.
    static constexpr std::size_t kMostUnits = 30;

    int r_id = 0;
    int max_num = 0;

    // Absent members read as 0.
    void decode(const eng::Dictionary* dict);
    // The object entries of the block's info list in order; entries that are not objects are skipped
    // with a log line, a block without info gives none, and entries past kMostUnits are left out.
    static std::vector<CommonUseUnit> readList(const eng::Dictionary* block);
};

} // namespace Korvane
