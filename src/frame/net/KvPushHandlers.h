// The chat monitor's system pushes that belong to screens above the frame (tribute ships, the world
// map's cities and hit points), keyed by push type (KvPushMessage::Type) and filled by those features'
// seams. The monitor handles the rest itself. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"

namespace Korvane {

class KvPushMessage;

class KvPushHandlers {
public:
    using Registry = KvSeamRegistry<int, void(const KvPushMessage&)>;
    static Registry& registry();
};

} // namespace Korvane
