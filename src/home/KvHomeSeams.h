// What the home city reaches in the feature folders above it, filled by their seams files: the
// windows its menu and queue open (the market on a page, the officer window, the VIP window), shown
// over the given parent. Keyed, so installing again replaces; a missing entry logs once and does
// nothing. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvHomeSeams {
public:
    enum Window { kMarket = 1, kOfficer = 2, kVip = 3 };

    // Window -> its opener over the parent; arg is the market's page.
    using Windows = KvSeamRegistry<int, void(eng::Node* parent, int arg)>;

    static Windows& windows();
};

} // namespace Korvane
