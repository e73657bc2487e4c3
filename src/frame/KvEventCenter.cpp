/*
 * Keeps one list of raw observer pointers and offers each event to them in turn. An observer's own
 * mask decides both which events reach it and whether it stays listed.
 */
#include "frame/KvEventCenter.h"

#include "frame/KvEventObserver.h"

#include <algorithm>

namespace Korvane {

std::vector<KvEventObserver*>& KvEventCenter::observers() {
    // Built on first use, so observers can register during static initialisation.
    static std::vector<KvEventObserver*> list;
    return list;
}

void KvEventCenter::addEventObserver(unsigned mask, KvEventObserver* observer) {
    if (!observer) return;
    observer->m_eventMask |= mask;
    if (!isListed(observer)) observers().push_back(observer);
}

void KvEventCenter::removeEventObserver(unsigned mask, KvEventObserver* observer) {
    if (!observer) return;
    observer->m_eventMask &= ~mask;
    if (observer->m_eventMask != 0) return;
    std::vector<KvEventObserver*>& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

bool KvEventCenter::submitEvent(unsigned type, void* data) {
    // A copy: an observer may leave the list while it handles the event.
    std::vector<KvEventObserver*> list = observers();
    for (KvEventObserver* observer : list) {
        // The listing is checked first: an earlier handler may have destroyed this observer, and
        // its mask must not be read then. Observers added during the event are not in the copy and
        // miss it.
        if (!isListed(observer) || (observer->m_eventMask & type) == 0) continue;
        if (observer->processSystemEvent(type, data)) return true;
    }
    return false;
}

bool KvEventCenter::isListed(const KvEventObserver* observer) {
    const std::vector<KvEventObserver*>& list = observers();
    return std::find(list.begin(), list.end(), observer) != list.end();
}

} // namespace Korvane
