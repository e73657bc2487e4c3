// Helpers of the chat-channel tests: a recording handler and delegate, and a bounded frame pump that
// steps the connection as the main loop does until a condition holds or a few seconds pass.
#pragma once

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "frame/net/KvNetCmdHandler.h"
#include "frame/net/KvNetConnection.h"
#include "frame/net/KvNetConnectionDelegate.h"
#include "frame/net/KvNetDataReader.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {
namespace nettest {

struct Received {
    unsigned short command = 0;
    std::vector<unsigned char> body;
};

class RecordingHandler : public KvNetCmdHandler {
public:
    bool canProcess(unsigned short command) override { return command == 4 || command == 8 || command == 16; }
    void proccessDatas(KvNetDataReader* reader) override {
        Received r;
        r.command = reader->getCommand();
        r.body.assign(reader->getData(), reader->getData() + reader->getSize());
        frames.push_back(r);
    }
    void netSendDatasFailed(KvNetDataWriter*) override {}
    std::vector<Received> frames;
};

class RecordingDelegate : public KvNetConnectionDelegate {
public:
    void onNetConnectSuccess(KvNetConnection*) override { events.push_back("success"); }
    void onNetConnectFailed(KvNetConnection*) override { events.push_back("failed"); }
    void onNetDisconnect(KvNetConnection*) override { events.push_back("disconnect"); }
    int count(const std::string& e) const {
        int n = 0;
        for (const std::string& x : events)
            n += x == e;
        return n;
    }
    std::vector<std::string> events;
};

// One main-loop frame: the scheduler runs the connection's update, then the pool drains. It moves no
// time (a step moves the test clock by its dt): however many frames the wait for the sockets takes,
// the clock moves only where a test says so.
inline void frame(KvNetConnection* = nullptr) {
    eng::Director::instance()->step(0);
}

// Steps frames until done() holds; the wait on the socket threads is bounded.
inline bool pumpUntil(KvNetConnection* connection, const std::function<bool()>& done, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frame(connection);
        std::this_thread::yield();
    }
    return true;
}

} // namespace nettest
} // namespace Korvane
