// One listener of the event centre: the event-type bits it listens to and the handler that may
// claim an event. Leaving scope removes it from the centre for every bit.
#pragma once

namespace Korvane {

class KvEventObserver {
public:
    KvEventObserver() = default;
    virtual ~KvEventObserver();
    KvEventObserver(const KvEventObserver&) = delete;
    KvEventObserver& operator=(const KvEventObserver&) = delete;

    // True claims the event: observers listed after this one do not see it.
    virtual bool processSystemEvent(unsigned type, void* data) = 0;

    unsigned m_eventMask = 0;
};

} // namespace Korvane
