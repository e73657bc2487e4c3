// Times one engine frame two ways: the wall clock, which also counts whatever else the machine ran
// meanwhile, and the main thread's own CPU time, which is the frame's work alone. Frame goals are read
// on the CPU time so that a busy build machine does not decide them; both are printed.
#pragma once

#include <chrono>
#include <ctime>

namespace bench {

struct FrameTime {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <typename Step> FrameTime timeFrame(Step&& step) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMs();
    step();
    FrameTime time;
    time.cpuMs = threadCpuMs() - cpuStart;
    time.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return time;
}

} // namespace bench
