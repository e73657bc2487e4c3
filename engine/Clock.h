// The engine's clock. Real time by default; tests install a test clock that moves only when told to.
// Thread-safe: worker threads read it while the main thread advances it.
#pragma once

namespace eng {

class Clock {
public:
    // Seconds, steady; the test clock when installed.
    static double monotonic();
    // Wall seconds since the epoch; the test clock when installed.
    static long long unixTime();
    static void installTestClock(double monotonicStart, long long unixStart);
    // Moves both test times; no-op without a test clock.
    static void advance(double seconds);
    static void uninstallTestClock();
};

} // namespace eng
