// The placed-object base.
#include "model/KvSurfaceId.h"

namespace Korvane {

// Restores the values the member initializers give, so a used object can be filled anew.
void KvSurfaceId::init() {
    res = nullptr;
    id = 0;
    col = 0;
    row = 0;
    for (eng::Point& c : corners)
        c = eng::Point();
    zOrder = 0;
    joined = 0;
}

void KvSurfaceId::setPt(const eng::Point& p) {
    corners[Bottom] = p;
}

} // namespace Korvane
