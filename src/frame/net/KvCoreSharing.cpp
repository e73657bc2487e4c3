// Linux and Android count switches, name the core and move a thread alike.
#include "frame/net/KvCoreSharing.h"

#include <sched.h>
#include <sys/resource.h>

namespace Korvane {

KvCoreSharing::KvCoreSharing() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // On failure the list stays empty, and leaveCore() then has fewer than two cores to choose
    // from and does nothing.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set)) m_allowed.push_back(core);
}

long KvCoreSharing::preemptions() {
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) != 0) return -1;
    return usage.ru_nivcsw;
}

int KvCoreSharing::currentCore() {
    return sched_getcpu();
}

void KvCoreSharing::leaveCore(int core) {
    // Ignores an unknown core (-1), the core already left, and a thread with no second core: the
    // new set would be empty.
    if (core < 0 || core == m_left || m_allowed.size() < 2) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int allowed : m_allowed)
        if (allowed != core) CPU_SET(allowed, &set);
    if (sched_setaffinity(0, sizeof set, &set) == 0) m_left = core;
}

} // namespace Korvane
