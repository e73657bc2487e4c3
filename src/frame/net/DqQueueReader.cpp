/*
 * Tells whether a command is waiting while leaving its reader queued.
 */
#include "frame/net/DqQueueReader.h"

namespace Korvane {

bool DqQueueReader::find(unsigned short command) const {
    return any([command](const KvNetDataReader* r) { return r->getCommand() == command; });
}

} // namespace Korvane
