// Bounded waits for tests that must see a real worker thread or socket finish.
#pragma once

#include "frame/net/KvHttpConnection.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Korvane {

// Runs step() and checks done() until done() holds or the deadline passes; true when it held.
inline bool pollUntil(
    const std::function<bool()>& done, const std::function<void()>& step = [] {}, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    step();
    return done();
}

// Closes the client's kept-alive connections before a stand-in stops, so its workers end at once
// instead of waiting out their keep-alive. Gives up at once while a transfer still runs.
inline void closeKeptConnections() {
    pollUntil(
        [] { return KvHttpConnection::runningTransfers() != 0 || KvHttpConnection::closeKeptConnections(); },
        [] {}, 1000);
}

} // namespace Korvane
