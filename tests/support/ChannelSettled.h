// When a test's wait on the request channel is over: nothing queued or in flight, or the queue held
// behind a failure box (a refused or broken reply) that the test closes itself. Waiting on past a box
// only steps frames until the wait's time limit.
#pragma once

#include "frame/net/KvHttpPost1.h"

namespace KvTestKit {

inline bool channelSettled() {
    Korvane::KvHttpPost1* channel = Korvane::KvHttpPost1::instance();
    const int state = channel->getChannelState();
    if (state == Korvane::KvHttpPost1::Failed || state == Korvane::KvHttpPost1::NoNetwork) return true;
    return state == Korvane::KvHttpPost1::Idle && channel->getQueueLength() == 0;
}

} // namespace KvTestKit
