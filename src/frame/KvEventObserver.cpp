/*
 * Clears every mask bit on destruction, which unlists the observer.
 */
#include "frame/KvEventObserver.h"

#include "frame/KvEventCenter.h"

namespace Korvane {

KvEventObserver::~KvEventObserver() {
    KvEventCenter::removeEventObserver(~0u, this);
}

} // namespace Korvane
