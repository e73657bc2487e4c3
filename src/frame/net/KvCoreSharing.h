// What a thread learns and does about sharing its core with another thread that it works with. One
// instance per thread, made and used on that thread only.
#pragma once

#include <vector>

namespace Korvane {

class KvCoreSharing {
public:
    // Notes the cores the calling thread may run on now.
    KvCoreSharing();

    // Involuntary context switches of the calling thread so far; -1 where the system does not tell.
    static long preemptions();
    // The core the calling thread runs on; -1 where the system does not tell.
    static int currentCore();
    // Moves the calling thread off that core, keeping every other core it was first allowed.
    void leaveCore(int core);

private:
    std::vector<int> m_allowed;
    int m_left = -1;
};

} // namespace Korvane
