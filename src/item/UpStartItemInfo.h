// One row of the star-upgrade list: a star slot's quality (-1 for the slot to open or none), its level,
// the highest level and the value there, the star row to show and the piece (by id, 0 for an empty
// row). A plain value.
#pragma once

#include "model/UpStarInfo.h"

namespace Korvane {

struct UpStartItemInfo {
    int quality = -1;
    int curLv = 0;
    int maxLv = 0;
    int maxValue = 0;
    UpStarInfo info;
    int pieceId = 0;
};

} // namespace Korvane
