// When a test's wait on the request channel is over. Idle: nothing queued or in flight. Settled: idle,
// or the queue held behind a failure box (a refused or broken reply) that the test closes itself;
// waiting on past a box only steps frames until the wait's time limit.
#pragma once

#include "frame/net/KvHttpPost1.h"

namespace KvTestKit {

inline bool channelIdle() {
    Korvane::KvHttpPost1* channel = Korvane::KvHttpPost1::instance();
    return channel->getChannelState() == Korvane::KvHttpPost1::Idle && channel->getQueueLength() == 0;
}

inline bool channelSettled() {
    const int state = Korvane::KvHttpPost1::instance()->getChannelState();
    return state == Korvane::KvHttpPost1::Failed || state == Korvane::KvHttpPost1::NoNetwork || channelIdle();
}

} // namespace KvTestKit
