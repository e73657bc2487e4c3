// A hostile stand-in on 127.0.0.1 for the fault tests: an HTTP server written on bare sockets so that it
// can send what a well-behaved library would refuse to (a gzip bomb, a body far over any ceiling, a body
// cut by a close with no length announced, an oversized or bomb update package), and a chat server that
// can go silent or flood the client with lines from senders it has never named. Every call is
// thread-safe; stop joins every thread it started.
#pragma once

#include "ChatServer.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// One answer of the HTTP side.
struct Fault {
    enum class Kind {
        Body,       // the body as given, with its length announced
        GzipBomb,   // a gzip body that inflates to `size` bytes of one JSON text
        Oversized,  // a JSON text of `size` bytes, streamed with its length announced
        CutByClose, // the first `size` bytes of the body, no length announced, then a close
    };
    Kind kind = Kind::Body;
    std::string body;
    std::size_t size = 0;

    static Fault plain(std::string body);
    static Fault gzipBomb(std::size_t inflatedBytes);
    static Fault oversized(std::size_t bytes);
    static Fault cutByClose(std::string body, std::size_t after);
};

class FaultyServer {
public:
    FaultyServer();
    ~FaultyServer();
    FaultyServer(const FaultyServer&) = delete;
    FaultyServer& operator=(const FaultyServer&) = delete;

    // Starts the HTTP side and the chat side; false when either cannot bind.
    bool start();
    void stop();

    int port() const { return m_port; }
    // "127.0.0.1:<port>", what the client stores as the zone host.
    std::string host() const;
    std::string url(const std::string& path) const;

    // Answers for a path (the part before "?"), used in order; the last one stays for later requests.
    void answer(const std::string& path, Fault fault);
    std::size_t requestCount() const;
    // Bytes the HTTP side managed to write for the last answer before it ended or the peer left.
    std::size_t lastBytesWritten() const { return m_lastWritten.load(); }
    bool waitForRequests(std::size_t count, int timeoutMs) const;
    // True once every answer the server started has ended (written whole or given up).
    bool waitForIdle(int timeoutMs) const;

    // The chat side.
    ChatServer& chat() { return m_chat; }
    // From now on the chat side reads and records but sends nothing, heartbeat answers included.
    void chatGoSilent();
    // `count` chat lines from senders first, first + 1, ... whose names the server never gives.
    bool chatFloodUnnamed(int first, int count, int receiver);
    // A frame announcing `length` bytes; only its first `sent` bytes follow.
    bool chatOversizedFrame(unsigned short length, std::size_t sent);

    // Update packages: a zip of one stored entry of `bytes` bytes, and a zip whose one entry inflates
    // from a few kilobytes to `bytes` bytes.
    static std::string storedZip(const std::string& name, std::size_t bytes);
    static std::string bombZip(const std::string& name, std::size_t bytes);
    static std::string gzipOf(const std::string& prefix, char fill, std::size_t total,
                              const std::string& suffix);

private:
    void acceptLoop();
    void serve(int fd);
    void respond(int fd, const Fault& fault);
    bool writeAll(int fd, const char* data, std::size_t length);

    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;
    std::vector<std::thread> m_workers;
    std::vector<int> m_clientFds;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, std::deque<Fault>> m_answers;
    std::size_t m_requests = 0;
    int m_busy = 0;
    std::atomic<std::size_t> m_lastWritten{0};
    ChatServer m_chat;
};

} // namespace devserver
