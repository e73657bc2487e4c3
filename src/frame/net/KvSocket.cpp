/*
 * Wraps the system calls behind one IPv4 stream connection. DnsParse turns a host name into the
 * dotted text that Connect expects, Create supplies the descriptor, and Send and Recv work on it
 * until Close. The calls share m_fd, where a negative value means no socket, and m_error, which
 * keeps an errno for GetError after a failed system call.
 */
#include "frame/net/KvSocket.h"

#include "engine/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Korvane {

namespace {
const int kConnectWaitMs = 5000;
// The connect wait is cut into slices so that abort is looked at about every 50 ms; 5000 / 50
// gives at most 100 polls.
const int kAbortSliceMs = 50;
} // namespace

bool KvSocket::Create(int family, int type, int protocol) {
    m_fd = ::socket(family, type, protocol);
    m_error = m_fd < 0 ? errno : 0;
    return m_fd >= 0;
}

// A false return leaves m_fd open, so the caller still has to Close it. A bad address, an abort or
// a time-out does not touch m_error.
bool KvSocket::Connect(const char* address, unsigned short port, const std::atomic<bool>* abort) {
    if (m_fd < 0 || !address) return false;
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address, &addr.sin_addr) != 1) {
        eng::logWarning("KvSocket", "Net connect: not an IPv4 address: %s", address);
        return false;
    }
    int flags = ::fcntl(m_fd, F_GETFL, 0);
    ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (rc != 0) {
        // EINPROGRESS only means that the handshake is still running; any other errno is final.
        if (errno != EINPROGRESS) {
            m_error = errno;
            eng::logWarning("KvSocket", "Net connect: %s", std::strerror(m_error));
            return false;
        }
        int waited = 0;
        bool writable = false;
        while (waited < kConnectWaitMs) {
            if (abort && abort->load()) return false;
            pollfd p = {m_fd, POLLOUT, 0};
            int n = ::poll(&p, 1, kAbortSliceMs);
            if (n < 0 && errno != EINTR) {
                m_error = errno;
                return false;
            }
            if (n > 0) {
                writable = true;
                break;
            }
            // An interrupted poll lands here too and is charged a full slice, which keeps the loop
            // bounded.
            waited += kAbortSliceMs;
        }
        if (!writable) {
            eng::logWarning("KvSocket", "Net connect: timed out");
            return false;
        }
        // A refused connect also wakes the wait; without this check it would pass for a connection.
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            m_error = error;
            eng::logWarning("KvSocket", "Net connect: %s", std::strerror(error));
            return false;
        }
    }
    ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

// MSG_NOSIGNAL turns a write to a closed peer into -1 with EPIPE. The count may be less than
// length, and the rest is left to the caller.
long KvSocket::Send(const void* bytes, std::size_t length, int flags) {
    long n = ::send(m_fd, bytes, length, flags | MSG_NOSIGNAL);
    if (n < 0) m_error = errno;
    return n;
}

long KvSocket::Recv(void* buffer, std::size_t length, int flags) {
    long n = ::recv(m_fd, buffer, length, flags);
    if (n < 0) m_error = errno;
    return n;
}

// Ends both directions but keeps the descriptor number, so the system cannot hand it to another
// file before Close.
void KvSocket::Shutdown() {
    if (m_fd >= 0) ::shutdown(m_fd, SHUT_RDWR);
}

void KvSocket::Close() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

bool KvSocket::DnsParse(const char* name, char* out) {
    if (!name || !out) return false;
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &result) != 0 || !result) {
        eng::logWarning("KvSocket", "Net dns: cannot resolve %s", name);
        return false;
    }
    const unsigned char* b =
        reinterpret_cast<const unsigned char*>(&reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr);
    // The address is stored in network order, so its bytes print left to right unswapped; the
    // longest text has 15 characters, which with the NUL fills the 16 bytes.
    std::snprintf(out, 16, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    ::freeaddrinfo(result);
    return true;
}

} // namespace Korvane
