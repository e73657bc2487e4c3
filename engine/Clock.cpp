#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace eng {

namespace {

// The wall time is kept as a fraction too, so that many small advances add up to whole seconds.
struct TestClockState {
    std::mutex mutex;
    bool installed = false;
    double monotonic = 0;
    double unixTime = 0;
};

TestClockState& state() {
    static TestClockState s;
    return s;
}

} // namespace

double Clock::monotonic() {
    {
        TestClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.installed) return s.monotonic;
    }
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

long long Clock::unixTime() {
    {
        TestClockState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The small allowance keeps a run of frame steps that sum to a whole second from falling short.
        if (s.installed) return static_cast<long long>(std::floor(s.unixTime + 1e-6));
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void Clock::installTestClock(double monotonicStart, long long unixStart) {
    TestClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.installed = true;
    s.monotonic = monotonicStart;
    s.unixTime = static_cast<double>(unixStart);
}

void Clock::advance(double seconds) {
    TestClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.installed) return;
    s.monotonic += seconds;
    s.unixTime += seconds;
}

void Clock::uninstallTestClock() {
    TestClockState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.installed = false;
}

} // namespace eng
