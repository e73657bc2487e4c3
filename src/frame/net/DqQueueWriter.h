// The queue of outgoing frames between the main thread and the chat connection's send thread.
#pragma once

#include "frame/net/DqQueue.h"
#include "frame/net/KvNetDataWriter.h"

namespace Korvane {

class DqQueueWriter : public DqQueue<KvNetDataWriter> {
public:
    // The first writer with that command, or null.
    KvNetDataWriter* get(unsigned short command);
    using DqQueue<KvNetDataWriter>::get;
    // The first writer queued more than seconds ago, or null.
    KvNetDataWriter* getTimeOut(unsigned short seconds);
};

} // namespace Korvane
