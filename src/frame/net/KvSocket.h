// A thin wrapper of one BSD stream socket descriptor for the chat channel. Not thread-safe by itself:
// the connection decides which thread may call what. Send never raises SIGPIPE.
#pragma once

#include <atomic>
#include <cstddef>

namespace Korvane {

class KvSocket {
public:
    KvSocket() = default;
    explicit KvSocket(int fd) : m_fd(fd) {}
    KvSocket& operator=(int fd) {
        m_fd = fd;
        return *this;
    }
    operator int() const { return m_fd; }

    bool Create(int family, int type, int protocol);
    // Non-blocking connect with a 5 s wait for the socket to become writable, then back to blocking.
    // The wait ends early, as a failure, when abort becomes true.
    bool Connect(const char* address, unsigned short port, const std::atomic<bool>* abort = nullptr);
    // Bytes sent or -1.
    long Send(const void* bytes, std::size_t length, int flags);
    // The result of one receive: bytes read, 0 when the peer closed, -1 on error.
    long Recv(void* buffer, std::size_t length, int flags);
    void Shutdown();
    void Close();
    int GetError() const { return m_error; }

    // Resolves name and writes its first IPv4 address as dotted text into out (at least 16 bytes).
    static bool DnsParse(const char* name, char* out);

private:
    int m_fd = -1;
    int m_error = 0;
};

} // namespace Korvane
