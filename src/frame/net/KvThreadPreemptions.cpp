// Linux and Android count them per thread alike.
#include "frame/net/KvThreadPreemptions.h"

#include <sys/resource.h>

namespace Korvane {

long threadPreemptions() {
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) != 0) return -1;
    return usage.ru_nivcsw;
}

} // namespace Korvane
