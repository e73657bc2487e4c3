// Told by the build queue box that the player pressed a line's finish button. The map layer
// implements it.
#pragma once

namespace Korvane {

struct KvCreateQueue;

class KvBuildCteQueueDelegate {
public:
    virtual ~KvBuildCteQueueDelegate() = default;
    virtual void onOverQueue(KvCreateQueue* entry) { (void)entry; }
};

} // namespace Korvane
