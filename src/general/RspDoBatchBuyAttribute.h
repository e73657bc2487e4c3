// The results of one batch cultivation (reply member "general|dobatchbuyattribute"), in the server's
// order. A plain value.
#pragma once

#include "general/BatchBuyAttributeInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class RspDoBatchBuyAttribute {
public:
    // Each entry of "info" must be an array of four numbers; a shorter or broken one is skipped with
    // a log line. False when the member holds no "info" list.
    bool decode(const eng::Dictionary* member);

    std::vector<BatchBuyAttributeInfo> infos;
    // Entries that were skipped.
    int skipped = 0;
};

} // namespace Korvane
