// One row of `tactical_study`: what a draw at the altar costs for a quality.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct TacticalStudyInfo {
    // The ':'-parts of expend; empty text gives none.
    std::vector<int> expend() const;
    // The third number of expend; 0 when it is missing.
    int expendGold() const;

    std::string expendText;
    int quality = 0;
    int type = 0;
};

} // namespace Korvane
