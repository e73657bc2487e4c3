// The queue of received frames between the chat connection's receive thread and the main thread.
#pragma once

#include "frame/net/DqQueue.h"
#include "frame/net/KvNetDataReader.h"

namespace Korvane {

class DqQueueReader : public DqQueue<KvNetDataReader> {
public:
    // Whether a reader with that command is queued.
    bool find(unsigned short command) const;
};

} // namespace Korvane
