/*
 * Runs a small TCP server on the loopback address: one thread accepts connections, and each
 * accepted client gets a thread of its own that cuts the byte stream into frames, records them and
 * answers them. m_mutex guards the client list, the recorded frames and the settings, while
 * m_writeMutex keeps writes to the sockets apart. Replies are built from state read under m_mutex
 * and written after it is released, so a blocked write does not hold up the state. New
 * connections, frames and closings signal m_changed, on which the bounded waits sleep.
 */
#include "ChatServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

namespace {

// Written into every outgoing frame; the version of an incoming frame is recorded but not checked.
const unsigned char kVersion = 3;
const unsigned char kCmdNotice = 1;
const unsigned char kCmdLogin = 4;
const unsigned char kCmdHeartbeat = 6;
const unsigned char kCmdChat = 8;
const unsigned char kCmdNickname = 16;

// Loops because recv may hand over fewer bytes than asked. An interrupted call is retried; a
// closed connection or an error gives false, even when part of the bytes has already arrived.
bool readAll(int fd, unsigned char* out, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        ssize_t n = ::recv(fd, out + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Little-endian; a field that does not fit in the payload reads as 0, so short frames need no
// check by the caller. The top byte is made unsigned before the shift, because a value of 0x80 or
// more shifted by 24 would not fit a signed int.
int readInt(const std::vector<unsigned char>& p, std::size_t at) {
    if (p.size() < at + 4) return 0;
    unsigned u = p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (static_cast<unsigned>(p[at + 3]) << 24);
    return static_cast<int>(u);
}

// A u16 length and that many bytes, cut to what the payload holds.
std::string readText(const std::vector<unsigned char>& p, std::size_t at) {
    if (p.size() < at + 2) return std::string();
    std::size_t n = p[at] | (p[at + 1] << 8);
    std::size_t start = at + 2;
    // A length word of 10 with only 4 bytes left yields those 4 bytes.
    if (start + n > p.size()) n = p.size() - start;
    return std::string(p.begin() + static_cast<long>(start), p.begin() + static_cast<long>(start + n));
}

} // namespace

ChatServer::ChatServer() = default;

// The threads must be joined before the members go, since destroying a joinable std::thread ends
// the process.
ChatServer::~ChatServer() {
    stop();
}

bool ChatServer::start() {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listenFd < 0) return false;
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below writes the chosen one back into
    // addr, from where m_port takes it.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 8) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_port = ntohs(addr.sin_port);
    // Cleared before the thread starts, or after an earlier stop the accept loop would end at
    // once.
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

// Can be called again, or without a successful start: each step first checks that there is a
// thread to join or a descriptor to close.
void ChatServer::stop() {
    m_stopping = true;
    // The accept thread goes first, so that no client can be added once the list is taken over
    // below.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    std::vector<std::unique_ptr<Client>> clients;
    {
        // The shutdown wakes client threads blocked in recv. The list is swapped out so that they
        // can be joined without the lock: each one takes m_mutex to mark itself closed before it
        // ends, and joining while holding it would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& c : m_clients)
            if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
        clients.swap(m_clients);
    }
    for (auto& c : clients) {
        if (c->thread.joinable()) c->thread.join();
        // Closed only after the join, so the descriptor number cannot be reused while the client's
        // thread still reads from it.
        if (c->fd >= 0) ::close(c->fd);
    }
    m_changed.notify_all();
}

void ChatServer::acceptLoop() {
    while (!m_stopping) {
        pollfd p = {m_listenFd, POLLIN, 0};
        // The 20 ms limit lets the loop notice m_stopping when nobody connects; a blocking accept
        // would keep stop waiting.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        // Turns off Nagle's algorithm, so small frames and the pieces of sendRaw are not held back
        // to be joined with later ones.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::lock_guard<std::mutex> lock(m_mutex);
        std::unique_ptr<Client> client(new Client());
        client->fd = fd;
        // The pointer stays valid when m_clients grows, because the vector moves the unique_ptr
        // and not the Client it owns.
        Client* raw = client.get();
        m_clients.push_back(std::move(client));
        ++m_connections;
        raw->thread = std::thread([this, raw] { serve(raw); });
        m_changed.notify_all();
    }
}

// Runs on the client's own thread until the connection ends or a frame is malformed. It does not
// close the descriptor; that is left to stop, so the number stays reserved while the client is in
// the list.
void ChatServer::serve(Client* client) {
    int fd = client->fd;
    for (;;) {
        unsigned char word[2];
        if (!readAll(fd, word, 2)) break;
        // The length counts the whole frame, its own two bytes included: a word of 0A 00 means 10,
        // so 8 more bytes are read, of which 2 are version and command and 6 are payload. A length
        // of 4 is a frame without payload.
        std::size_t length = word[0] | (word[1] << 8);
        if (length < 4) break; // a client that cannot frame is cut off
        ChatFrame frame;
        frame.bytes.assign(word, word + 2);
        frame.bytes.resize(length);
        if (!readAll(fd, frame.bytes.data() + 2, length - 2)) break;
        frame.version = frame.bytes[2];
        frame.command = frame.bytes[3];
        frame.payload.assign(frame.bytes.begin() + 4, frame.bytes.end());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before it is handled, so a stalled server still shows it, and a waiter may
            // see the frame before its reply has been sent.
            m_frames.push_back(frame);
        }
        m_changed.notify_all();
        handle(client, frame);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    client->open = false;
    m_changed.notify_all();
}

// Runs with m_mutex held at first; each branch that writes releases it beforehand, having copied
// what it needs. Unknown commands are recorded by serve but get no reply.
void ChatServer::handle(Client* client, const ChatFrame& frame) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stalled) return;
    const std::vector<unsigned char>& p = frame.payload;
    switch (frame.command) {
    case kCmdLogin: {
        // The key follows a 4-byte field that is not looked at here.
        std::string key = readText(p, 4);
        bool accepted = m_loginKey.empty() || key == m_loginKey;
        LoginReply reply = m_loginReply;
        std::vector<GreetingLine> greeting = m_greeting;
        // Only an accepted login that is also answered with Accept counts, and sendPushToAll goes
        // by this flag.
        client->loggedIn = accepted && reply == LoginReply::Accept;
        lock.unlock();
        // A wrong key gets notice 0 whatever the reply setting is. With the right key, Silent
        // matches no branch and leaves the client without an answer.
        if (!accepted) {
            std::vector<unsigned char> code;
            putInt(code, 0);
            writeTo(client->fd, ChatServer::frame(kCmdNotice, code));
        } else if (reply == LoginReply::Accept) {
            writeTo(client->fd, ChatServer::frame(kCmdLogin, {}));
            for (const GreetingLine& line : greeting) {
                std::vector<unsigned char> out;
                putInt(out, line.sender);
                putInt(out, line.receiver);
                putShort(out, 0);
                putText(out, line.text);
                writeTo(client->fd, ChatServer::frame(kCmdChat, out));
            }
        } else if (reply == LoginReply::Notice264) {
            std::vector<unsigned char> code;
            putInt(code, 264);
            writeTo(client->fd, ChatServer::frame(kCmdNotice, code));
        }
        break;
    }
    case kCmdHeartbeat:
        if (m_answerHeartbeats) {
            lock.unlock();
            writeTo(client->fd, ChatServer::frame(kCmdHeartbeat, {}));
        }
        break;
    case kCmdChat: {
        // Client line: i32 sender, i32 receiver, u16 0, text; relayed with the server's i16 in its place.
        std::vector<unsigned char> out;
        putInt(out, readInt(p, 0));
        putInt(out, readInt(p, 4));
        putShort(out, 0);
        putText(out, readText(p, 10));
        // The sender is among the open clients, so it gets its own line back as well.
        std::vector<int> fds;
        for (auto& c : m_clients)
            if (c->open) fds.push_back(c->fd);
        lock.unlock();
        std::vector<unsigned char> bytes = ChatServer::frame(kCmdChat, out);
        for (int fd : fds)
            writeTo(fd, bytes);
        break;
    }
    case kCmdNickname: {
        int id = readInt(p, 0);
        auto it = m_nicknames.find(id);
        // The name is copied while the lock is held, because setNickname may change the map
        // afterwards. An unknown id such as 42 is answered with user42.
        std::string name = it != m_nicknames.end() ? it->second : "user" + std::to_string(id);
        lock.unlock();
        std::vector<unsigned char> out;
        putInt(out, id);
        putText(out, name);
        writeTo(client->fd, ChatServer::frame(kCmdNickname, out));
        break;
    }
    default:
        break;
    }
}

// Client threads and callers of the send methods may write to the same socket, so one call's bytes
// are written under a single lock and two frames cannot mix. A negative descriptor gives false,
// which is how the senders report that there is no client.
bool ChatServer::writeTo(int fd, const std::vector<unsigned char>& bytes) {
    if (fd < 0) return false;
    std::lock_guard<std::mutex> lock(m_writeMutex);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Clients are stored in the order they were accepted, so the search from the back skips closed
// ones and finds the latest still open; -1 if there is none.
int ChatServer::newestFd() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it)
        if ((*it)->open) return (*it)->fd;
    return -1;
}

// Read at each login, so a change does not affect clients already logged in.
void ChatServer::setLoginKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginKey = key;
}

void ChatServer::setLoginReply(LoginReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginReply = reply;
}

void ChatServer::setAnswerHeartbeats(bool answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerHeartbeats = answer;
}

void ChatServer::setNickname(int userId, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nicknames[userId] = name;
}

// Frames that arrive during a stall are not answered later, when it is lifted.
void ChatServer::setStalled(bool stalled) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalled = stalled;
}

// Low byte first: 264 becomes 08 01 00 00. Going through unsigned keeps the bit pattern of
// negative values, so -1 becomes FF FF FF FF.
void ChatServer::putInt(std::vector<unsigned char>& out, int value) {
    unsigned u = static_cast<unsigned>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xFF));
}

void ChatServer::putShort(std::vector<unsigned char>& out, unsigned short value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// The length word has 16 bits, so the text must be at most 65535 bytes long.
void ChatServer::putText(std::vector<unsigned char>& out, const std::string& text) {
    putShort(out, static_cast<unsigned short>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// The 4 added to the payload size covers the length word, version and command, so a payload may
// hold at most 65531 bytes. Notice 264 comes out as 08 00 03 01 08 01 00 00.
std::vector<unsigned char> ChatServer::frame(unsigned char command,
                                             const std::vector<unsigned char>& payload) {
    std::vector<unsigned char> out;
    putShort(out, static_cast<unsigned short>(payload.size() + 4));
    out.push_back(kVersion);
    out.push_back(command);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

bool ChatServer::sendFrame(unsigned char command, const std::vector<unsigned char>& payload) {
    return writeTo(newestFd(), frame(command, payload));
}

bool ChatServer::sendChat(int sender, int receiver, const std::string& text) {
    std::vector<unsigned char> p;
    putInt(p, sender);
    putInt(p, receiver);
    putShort(p, 0);
    putText(p, text);
    return sendFrame(kCmdChat, p);
}

void ChatServer::setLoginGreeting(const std::vector<GreetingLine>& lines) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_greeting = lines;
}

bool ChatServer::sendPush(const std::string& text) {
    return sendChat(0, 999, text);
}

// The payload is encoded once and the descriptors are collected under the lock, then written
// without it. A client counts as reached when its whole frame was handed to the socket, not when
// it has read it.
std::size_t ChatServer::sendPushToAll(const std::string& text) {
    std::vector<unsigned char> out;
    putInt(out, 0);
    putInt(out, 999);
    putShort(out, 0);
    putText(out, text);
    std::vector<int> fds;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& c : m_clients)
            if (c->open && c->loggedIn) fds.push_back(c->fd);
    }
    const std::vector<unsigned char> bytes = frame(kCmdChat, out);
    std::size_t reached = 0;
    for (int fd : fds)
        if (writeTo(fd, bytes)) ++reached;
    return reached;
}

bool ChatServer::sendNotice(int code) {
    std::vector<unsigned char> p;
    putInt(p, code);
    return sendFrame(kCmdNotice, p);
}

// The client is chosen once, so all pieces go to the same connection even if another one opens
// meanwhile. Ten bytes in chunks of 4 go out as 4, 4 and 2; the first failed write ends the
// series.
bool ChatServer::sendRaw(const std::vector<unsigned char>& bytes, std::size_t chunk, int pauseMs) {
    int fd = newestFd();
    if (chunk == 0) return writeTo(fd, bytes);
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        std::size_t n = std::min(chunk, bytes.size() - at);
        if (!writeTo(fd, std::vector<unsigned char>(bytes.begin() + static_cast<long>(at),
                                                    bytes.begin() + static_cast<long>(at + n))))
            return false;
        if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return true;
}

// Only shuts the connection down; the client's thread then sees the end of the stream and marks it
// closed. That happens a little later, so use waitForOpenClients before relying on the count.
void ChatServer::dropClient() {
    int fd = newestFd();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

std::vector<ChatFrame> ChatServer::frames() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::size_t ChatServer::frameCount(unsigned char command) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const ChatFrame& f : m_frames)
        if (f.command == command) ++n;
    return n;
}

std::size_t ChatServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

std::size_t ChatServer::openClients() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (auto& c : m_clients)
        if (c->open) ++n;
    return n;
}

void ChatServer::clearFrames() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
}

// Counts the frames still recorded, so frames removed by clearFrames no longer count towards the
// target.
bool ChatServer::waitForFrames(unsigned char command, std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        std::size_t n = 0;
        for (const ChatFrame& f : m_frames)
            if (f.command == command) ++n;
        return n >= count;
    });
}

// m_connections only grows, so clients that have since disconnected are included.
bool ChatServer::waitForConnections(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_connections >= count; });
}

bool ChatServer::waitForOpenClients(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        std::size_t n = 0;
        for (auto& c : m_clients)
            if (c->open) ++n;
        // Exact equality, unlike the other waits, so that it can wait for clients to leave as well
        // as to arrive.
        return n == count;
    });
}

} // namespace devserver
