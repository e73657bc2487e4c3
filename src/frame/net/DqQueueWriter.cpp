/*
 * Takes writers out of turn, by command or by age; the rest keep their order, and the removed
 * writer's reference passes to the caller.
 */
#include "frame/net/DqQueueWriter.h"

#include "engine/Clock.h"

namespace Korvane {

KvNetDataWriter* DqQueueWriter::get(unsigned short command) {
    return takeFirst([command](const KvNetDataWriter* w) { return w->getCommand() == command; });
}

KvNetDataWriter* DqQueueWriter::getTimeOut(unsigned short seconds) {
    long long now = eng::Clock::unixTime();
    return takeFirst([now, seconds](const KvNetDataWriter* w) { return now - w->getQueueTime() > seconds; });
}

} // namespace Korvane
