// libFuzzer target for the chat connection's receive loop itself: any bytes arrive on a local socket
// as the chat server would send them, the real loop frames them, and each frame goes to the chat
// monitor's handler as the connection would hand it over.
#include "engine/AutoreleasePool.h"
#include "engine/TestKit.h"
#include "engine/UserDefault.h"
#include "frame/net/KvNetConnection.h"
#include "frame/net/KvNetDataReader.h"
#include "frame/net/KvNetMonitor.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        ready = true;
        eng::TestKit::reset();
    }
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
    std::vector<KvNetDataReader*> frames;
    // The writer runs beside the loop: an input larger than the socket's buffer must not block.
    std::thread writer([&] {
        std::size_t sent = 0;
        while (sent < size) {
            ssize_t n = write(fds[1], data + sent, size - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        shutdown(fds[1], SHUT_WR);
    });
    KvNetConnection::receiveFrames(
        fds[0], [&](KvNetDataReader* reader) { frames.push_back(reader); }, nullptr);
    writer.join();
    close(fds[0]);
    close(fds[1]);
    KvNetMonitor* monitor = KvNetMonitor::sharedNetMonitor();
    for (KvNetDataReader* reader : frames) {
        if (monitor->canProcess(reader->getCommand())) monitor->proccessDatas(reader);
        reader->release();
    }
    eng::AutoreleasePool::instance().drain();
    // Chat lines leave their write to the settings store's writer thread: made here, so that no input
    // leaves work running into the next one.
    eng::UserDefault::instance()->flushPending();
    return 0;
}
