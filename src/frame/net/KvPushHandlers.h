// The chat monitor's system pushes that belong to screens above the frame (tribute ships, the world
// map's cities and hit points), keyed by push type (KvPushMessage::Type) and filled by those features'
// seams. The monitor handles the rest itself. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"
#include "frame/net/KvPushMessage.h"

namespace Korvane {

class KvPushHandlers {
public:
    using Registry = KvSeamRegistry<KvPushMessage::Type, void(const KvPushMessage&)>;
    static Registry& registry();
};

} // namespace Korvane
