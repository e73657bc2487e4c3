// The hostile stand-in: a bare-socket HTTP side that answers each path with its scripted fault, and the
// chat faults on top of the chat stand-in.
#include "FaultyServer.h"

#include <zlib.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

namespace {

// Bounds the fill block, the deflate buffer and each streamed piece, so memory use does not grow
// with the size asked for. It must stay longer than kJsonHead, which respond lays over the start
// of one piece.
constexpr std::size_t kPiece = 64 * 1024;
// The accept loop sees m_stopping after at most about this long, which is also how long stop may
// wait for that thread.
constexpr int kPollMs = 20;
// The head leaves the "pad" string open, so fill characters put after it become part of that value
// until kJsonTail closes the string and the object.
const char* const kJsonHead = "{\"state\":\"1\",\"pad\":\"";
const char* const kJsonTail = "\"}";

// Lowest byte first, as zip fields need: value 0x0102 with 2 bytes appends 02 01.
void putLe(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Deflates `total` bytes made of prefix, fill bytes and suffix, in bounded pieces (raw when raw is set).
std::string deflateOf(const std::string& prefix, char fill, std::size_t total, const std::string& suffix,
                      bool raw, unsigned long& crc) {
    // Zeroed allocator fields tell zlib to use its own allocation functions; deflateInit2 reads
    // them.
    z_stream stream{};
    // Window bits of -15 give a bare deflate stream, the form a zip entry holds; 15 + 16 wraps it
    // in a gzip header and trailer. On failure the result is empty and crc is left as the caller
    // set it.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, raw ? -15 : 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return std::string();
    crc = crc32(0L, Z_NULL, 0);
    std::string out;
    std::string piece(kPiece, fill);
    std::vector<unsigned char> buffer(kPiece);
    // Fill bytes needed to reach total: 100 with the 20-byte kJsonHead and 2-byte kJsonTail leaves
    // 78. When total is too small the fill is zero and prefix and suffix still go in whole.
    std::size_t middle = total > prefix.size() + suffix.size() ? total - prefix.size() - suffix.size() : 0;
    auto feed = [&](const char* data, std::size_t length, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = static_cast<uInt>(length);
        // The checksum runs over the bytes before compression, which is what a zip header records.
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(length));
        // A full output buffer may mean that deflate holds more, so it is called again until it
        // leaves room. By then the input is used up, and under Z_FINISH the stream is complete.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    feed(prefix.data(), prefix.size(), Z_NO_FLUSH);
    // A middle of 150000 bytes goes in as 65536, 65536 and 18928, from the same fill block each
    // time.
    while (middle > 0) {
        std::size_t n = middle < kPiece ? middle : kPiece;
        feed(piece.data(), n, Z_NO_FLUSH);
        middle -= n;
    }
    // Needed even for an empty suffix, because Z_FINISH is what writes the end of the stream.
    feed(suffix.data(), suffix.size(), Z_FINISH);
    deflateEnd(&stream);
    return out;
}

// Builds a one-entry archive: local header, name, data, central directory record, end record. The
// data must already be in the form that method names (0 stored, 8 raw deflate), while crc and
// inflated describe the uncompressed bytes. Sizes go into 4-byte fields.
std::string zipOf(const std::string& name, unsigned method, unsigned long crc, const std::string& data,
                  std::size_t inflated) {
    std::string zip;
    putLe(zip, 0x04034b50, 4);
    putLe(zip, 20, 2);
    putLe(zip, 0, 2);
    putLe(zip, method, 2);
    putLe(zip, 0, 2);
    putLe(zip, 0x21, 2);
    putLe(zip, static_cast<unsigned>(crc), 4);
    putLe(zip, static_cast<unsigned>(data.size()), 4);
    putLe(zip, static_cast<unsigned>(inflated), 4);
    putLe(zip, static_cast<unsigned>(name.size()), 2);
    putLe(zip, 0, 2);
    zip += name;
    zip += data;
    // The end record needs this offset. The local header takes 30 bytes, so a 5-byte name and 100
    // data bytes put the directory at 135.
    std::size_t central = zip.size();
    putLe(zip, 0x02014b50, 4);
    putLe(zip, 20, 2);
    putLe(zip, 20, 2);
    putLe(zip, 0, 2);
    // Method, checksum, sizes and name length repeat the local header and must agree with it, as
    // readers may use either copy.
    putLe(zip, method, 2);
    putLe(zip, 0, 2);
    putLe(zip, 0x21, 2);
    putLe(zip, static_cast<unsigned>(crc), 4);
    putLe(zip, static_cast<unsigned>(data.size()), 4);
    putLe(zip, static_cast<unsigned>(inflated), 4);
    putLe(zip, static_cast<unsigned>(name.size()), 2);
    putLe(zip, 0, 2);
    putLe(zip, 0, 2);
    putLe(zip, 0, 2);
    putLe(zip, 0, 2);
    putLe(zip, 0, 4);
    // Offset of the local header: zero, because the one entry starts the archive.
    putLe(zip, 0, 4);
    zip += name;
    // Taken before the end record is appended, so it covers just the directory: 46 bytes plus the
    // name.
    std::size_t centralSize = zip.size() - central;
    putLe(zip, 0x06054b50, 4);
    putLe(zip, 0, 2);
    putLe(zip, 0, 2);
    // The entry count is written twice, for this disk and for the whole archive.
    putLe(zip, 1, 2);
    putLe(zip, 1, 2);
    putLe(zip, static_cast<unsigned>(centralSize), 4);
    putLe(zip, static_cast<unsigned>(central), 4);
    putLe(zip, 0, 2);
    return zip;
}

// Reads the request head and its announced body; false when the peer left first.
bool readRequest(int fd, std::string& path) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // Searches the whole buffer after each read, since the blank line may arrive split across two
    // reads.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the peer closed. The size check ends a head that keeps growing without a
        // blank line.
        if (n <= 0 || data.size() > 65536) return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t length = 0;
    std::string head = data.substr(0, headEnd);
    // With neither spelling present the length stays 0 and no body is awaited, as for a plain GET.
    for (const char* name : {"Content-Length:", "content-length:"}) {
        std::size_t at = head.find(name);
        if (at != std::string::npos)
            length = std::strtoul(head.c_str() + at + std::strlen(name), nullptr, 10);
    }
    // The last read may have brought part of the body along. With the head ending at 200, 260
    // bytes read and 100 announced, 56 are here and 44 are still to come.
    std::size_t have = data.size() - headEnd - 4;
    // The body is counted and thrown away, so that the next request on this connection does not
    // start in the middle of it.
    while (have < length) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        have += static_cast<std::size_t>(n);
    }
    // The target lies between the first two spaces: "POST /a?x=1 HTTP/1.1" gives "/a?x=1", then
    // "/a" once the query is cut, which is the key that answer uses.
    std::size_t space = head.find(' ');
    std::size_t end = space == std::string::npos ? std::string::npos : head.find(' ', space + 1);
    if (end == std::string::npos) return false;
    path = head.substr(space + 1, end - space - 1);
    std::size_t query = path.find('?');
    if (query != std::string::npos) path.resize(query);
    return true;
}

} // namespace

Fault Fault::plain(std::string body) {
    Fault fault;
    fault.body = std::move(body);
    return fault;
}

Fault Fault::gzipBomb(std::size_t inflatedBytes) {
    Fault fault;
    fault.kind = Kind::GzipBomb;
    // Only the size is kept here; respond compresses the body when it is first asked for.
    fault.size = inflatedBytes;
    return fault;
}

Fault Fault::oversized(std::size_t bytes) {
    Fault fault;
    fault.kind = Kind::Oversized;
    fault.size = bytes;
    return fault;
}

Fault Fault::cutByClose(std::string body, std::size_t after) {
    Fault fault;
    fault.kind = Kind::CutByClose;
    fault.body = std::move(body);
    // respond passes size as the length to read from body, so a larger value would run past its
    // end: "abc" cut after 10 becomes 3. It measures fault.body because the parameter has been
    // moved from.
    fault.size = after < fault.body.size() ? after : fault.body.size();
    return fault;
}

FaultyServer::FaultyServer() = default;

FaultyServer::~FaultyServer() {
    // Destroying a std::thread that is still joinable would end the process, so the threads are
    // joined first.
    stop();
}

bool FaultyServer::start() {
    if (m_listenFd >= 0) return true;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listenFd < 0) return false;
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    // The port stays 0 from the memset, so the system picks a free one and getsockname reads it
    // back.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 16) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_port = ntohs(addr.sin_port);
    // A previous stop leaves this true; it must be cleared before the thread starts, or the accept
    // loop would end at once.
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    // When the chat side fails, the HTTP side keeps running until stop.
    return m_chat.start();
}

void FaultyServer::stop() {
    m_chat.stop();
    if (m_listenFd < 0) return;
    m_stopping = true;
    m_changed.notify_all();
    // Joined before the workers: once it has ended nothing adds to m_workers, so the loop below
    // can walk that list without the lock.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    {
        // Shutting the sockets down wakes workers blocked in recv or send. The lock is released
        // before the joins, because each worker takes it to remove its own descriptor.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int fd : m_clientFds)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& worker : m_workers)
        if (worker.joinable()) worker.join();
    m_workers.clear();
    ::close(m_listenFd);
    m_listenFd = -1;
}

std::string FaultyServer::host() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string FaultyServer::url(const std::string& path) const {
    return "http://" + host() + path;
}

void FaultyServer::answer(const std::string& path, Fault fault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[path].push_back(std::move(fault));
}

std::size_t FaultyServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool FaultyServer::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Requests are counted before their answer is written, so true means received, not answered.
    // The count runs over the object's whole life.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_requests >= count; });
}

bool FaultyServer::waitForIdle(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Also true before the first request arrives, so wait for the request first. Both counters
    // rise under one lock, which leaves no gap between the two waits.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_busy == 0; });
}

void FaultyServer::acceptLoop() {
    while (!m_stopping) {
        pollfd p = {m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) <= 0) continue;
        int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Listed before its worker starts, so that serve finds the descriptor when it removes it.
        m_clientFds.push_back(fd);
        m_workers.emplace_back([this, fd] { serve(fd); });
    }
}

void FaultyServer::serve(int fd) {
    std::string path;
    while (!m_stopping && readRequest(fd, path)) {
        Fault fault;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_requests;
            ++m_busy;
            // An unknown path gets an empty queue here and so falls through to the default answer.
            std::deque<Fault>& queue = m_answers[path];
            if (!queue.empty()) {
                // Copied, not moved, because the last entry stays: with A and B queued, three
                // requests get A, B, B.
                fault = queue.front();
                if (queue.size() > 1) queue.pop_front();
            } else {
                fault = Fault::plain("{\"state\":\"1\"}");
            }
        }
        m_changed.notify_all();
        // Sent without the lock, so a slow peer does not hold up other connections or the waiting
        // calls.
        respond(fd, fault);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_busy;
        }
        m_changed.notify_all();
        // A cut body has no announced length, so the close is what ends it. An oversized one may
        // have stopped partway, leaving the connection unfit for another answer.
        if (fault.kind == Fault::Kind::CutByClose || fault.kind == Fault::Kind::Oversized) break;
    }
    ::shutdown(fd, SHUT_RDWR);
    // Removal and close share one lock; otherwise stop could shut down a descriptor number that
    // the system had already given to another socket.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_clientFds.begin(); it != m_clientFds.end(); ++it) {
        if (*it != fd) continue;
        m_clientFds.erase(it);
        break;
    }
    ::close(fd);
}

bool FaultyServer::writeAll(int fd, const char* data, std::size_t length) {
    std::size_t sent = 0;
    while (sent < length) {
        if (m_stopping) return false;
        // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a vanished peer
        // into an error instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, data + sent, length - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
        m_lastWritten += static_cast<std::size_t>(n);
    }
    return true;
}

void FaultyServer::respond(int fd, const Fault& fault) {
    // Counts head bytes as well as body bytes. All connections share it, so read it when answers
    // do not overlap.
    m_lastWritten = 0;
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n";
    switch (fault.kind) {
    case Fault::Kind::Body:
        head += "Content-Length: " + std::to_string(fault.body.size()) + "\r\n\r\n";
        if (writeAll(fd, head.data(), head.size())) writeAll(fd, fault.body.data(), fault.body.size());
        return;
    case Fault::Kind::GzipBomb: {
        // Made once per size: a bomb of many megabytes takes a moment to deflate.
        static std::mutex cacheMutex;
        static std::map<std::size_t, std::string> cache;
        std::string body;
        {
            std::lock_guard<std::mutex> lock(cacheMutex);
            std::string& cached = cache[fault.size];
            // An empty string marks a size not built yet. Compressing under the lock makes a
            // second request for that size wait instead of repeating the work.
            if (cached.empty()) cached = gzipOf(kJsonHead, 'a', fault.size, kJsonTail);
            // Copied so that the cache is not locked during the send.
            body = cached;
        }
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        if (writeAll(fd, head.data(), head.size())) writeAll(fd, body.data(), body.size());
        return;
    }
    case Fault::Kind::Oversized: {
        head += "Content-Length: " + std::to_string(fault.size) + "\r\n\r\n";
        if (!writeAll(fd, head.data(), head.size())) return;
        std::string piece(kPiece, 'a');
        std::string start = kJsonHead;
        // Overwrites the same number of characters, so the piece keeps its length.
        piece.replace(0, start.size(), start);
        std::size_t left = fault.size;
        while (left > 0) {
            std::size_t n = left < piece.size() ? left : piece.size();
            if (!writeAll(fd, piece.data(), n)) return;
            left -= n;
            // Once the first piece is out, its JSON opening is turned back into fill, so the later
            // pieces are all 'a'.
            if (piece[0] == '{') piece.replace(0, start.size(), std::string(start.size(), 'a'));
        }
        return;
    }
    case Fault::Kind::CutByClose:
        head += "Connection: close\r\n\r\n";
        if (writeAll(fd, head.data(), head.size())) writeAll(fd, fault.body.data(), fault.size);
        return;
    }
}

void FaultyServer::chatGoSilent() {
    m_chat.setAnswerHeartbeats(false);
    m_chat.setStalled(true);
}

bool FaultyServer::chatFloodUnnamed(int first, int count, int receiver) {
    std::vector<unsigned char> bytes;
    // Joins all frames into one buffer for a single send; first 100 and count 3 give senders 100,
    // 101 and 102.
    for (int i = 0; i < count; ++i) {
        std::vector<unsigned char> payload;
        ChatServer::putInt(payload, first + i);
        ChatServer::putInt(payload, receiver);
        ChatServer::putShort(payload, 0);
        ChatServer::putText(payload, "flood line " + std::to_string(i));
        std::vector<unsigned char> frame = ChatServer::frame(8, payload);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return m_chat.sendRaw(bytes);
}

bool FaultyServer::chatOversizedFrame(unsigned short length, std::size_t sent) {
    // The length goes low byte first: 5000 (0x1388) becomes 88 13.
    std::vector<unsigned char> bytes = {static_cast<unsigned char>(length & 0xFF),
                                        static_cast<unsigned char>(length >> 8), 3, 8};
    // sent includes the four bytes above, so 10 adds six 'x' bytes and anything up to 4 adds none.
    if (sent > bytes.size()) bytes.resize(sent, 'x');
    return m_chat.sendRaw(bytes);
}

std::string FaultyServer::gzipOf(const std::string& prefix, char fill, std::size_t total,
                                 const std::string& suffix) {
    unsigned long crc = 0;
    // The checksum is dropped because zlib writes its own into the gzip trailer.
    return deflateOf(prefix, fill, total, suffix, false, crc);
}

std::string FaultyServer::storedZip(const std::string& name, std::size_t bytes) {
    std::string data(bytes, 'k');
    unsigned long crc =
        crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    // Method 0 stores the bytes as they are, so both size fields hold the same number.
    return zipOf(name, 0, crc, data, bytes);
}

std::string FaultyServer::bombZip(const std::string& name, std::size_t bytes) {
    unsigned long crc = 0;
    // Method 8 needs the raw stream without a gzip wrapper. A run of one byte value compresses to
    // a tiny part of its size, and crc comes back for the inflated bytes.
    std::string data = deflateOf("", '\0', bytes, "", true, crc);
    return zipOf(name, 8, crc, data, bytes);
}

} // namespace devserver
