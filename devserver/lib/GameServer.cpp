// Stand-in of the game server: records each request, then answers from the script of its route.
#include "GameServer.h"

#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>

namespace devserver {

namespace {

// Any scripted hold ends by itself after this long, so a forgotten server never hangs a run.
constexpr int kLongestHoldMs = 120000;

// Escapes quotes and backslashes, so a"b becomes "a\"b". Other characters pass unchanged, so the
// text must not hold control characters.
std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Returns the first match as it stands, without percent decoding: "c=user&a=login" asked for "a"
// gives "login". A missing name and an empty value both give "".
std::string queryValue(const std::string& query, const std::string& name) {
    std::size_t pos = 0;
    while (pos <= query.size()) {
        std::size_t end = query.find('&', pos);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(pos, end - pos);
        std::size_t eq = pair.find('=');
        // Compares everything before the "=", so asking for "a" does not match "ab=1".
        if (eq != std::string::npos && pair.compare(0, eq, name) == 0) return pair.substr(eq + 1);
        pos = end + 1;
    }
    return "";
}

// The server's worker pool, counting each accepted connection as it is handed over.
class CountingPool : public httplib::TaskQueue {
public:
    CountingPool(std::size_t threads, std::shared_ptr<std::atomic<std::size_t>> count)
        : m_pool(threads), m_count(std::move(count)) {}
    void enqueue(std::function<void()> fn) override {
        // Counted before the hand-over, so a connection still waiting for a free worker is
        // included.
        m_count->fetch_add(1);
        m_pool.enqueue(std::move(fn));
    }
    void shutdown() override { m_pool.shutdown(); }

private:
    httplib::ThreadPool m_pool;
    // Shared with GameServer, so the counter stays valid whichever of the two goes first.
    std::shared_ptr<std::atomic<std::size_t>> m_count;
};

// Shuts down the connections this process accepted on the port. A client's idle kept-alive
// connection holds a server worker until the keep-alive time runs out, so a stop would wait that long
// (a second in every test that stops its server with the channel's connection still open). Only an
// accepted connection has the listening port as its local port.
void shutDownAccepted(int port) {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return;
    while (dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        // The entries "." and ".." turn into 0 and are skipped with the standard streams, as is
        // the descriptor this scan itself uses.
        if (fd <= 2 || fd == ::dirfd(dir)) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        // Fails for files and pipes, which leaves just the sockets.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        int local = -1;
        if (address.ss_family == AF_INET)
            local = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        else if (address.ss_family == AF_INET6)
            local = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
        if (local != port) continue;
        int listening = 1;
        socklen_t size = sizeof listening;
        // The listening socket has the same local port and is left out here. The others are shut
        // down but not closed, since their workers still own the descriptors.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) continue;
        ::shutdown(fd, SHUT_RDWR);
    }
    ::closedir(dir);
}

} // namespace

GameReply GameReply::json(std::string body) {
    GameReply reply;
    reply.body = std::move(body);
    return reply;
}

GameReply GameReply::gzipJson(const std::string& body) {
    GameReply reply;
    // The type set below is what marks this reply as binary; no encoding header is added.
    reply.body = GameServer::gzip(body);
    reply.contentType = "application/octet-stream";
    return reply;
}

// Key "k", args "a" and "b" and state "0" give {"state":"0","args":["a","b"],"reportMsg":"k"}.
GameReply GameReply::stateError(const std::string& key, const std::vector<std::string>& args,
                                const std::string& state) {
    std::string body = "{\"state\":" + jsonQuoted(state) + ",\"args\":[";
    for (std::size_t i = 0; i < args.size(); ++i)
        body += (i ? "," : "") + jsonQuoted(args[i]);
    body += "],\"reportMsg\":" + jsonQuoted(key) + "}";
    return json(body);
}

GameReply GameReply::html(std::string page) {
    GameReply reply;
    reply.body = std::move(page);
    return reply;
}

GameReply GameReply::empty() {
    return GameReply();
}

GameReply GameReply::noAnswer() {
    GameReply reply;
    reply.kind = Kind::NoAnswer;
    return reply;
}

GameReply GameReply::dropped(std::string body, std::size_t after) {
    GameReply reply;
    reply.kind = Kind::Drop;
    reply.body = std::move(body);
    // Kept within the body because the content providers in start subtract offsets from it and
    // read up to it.
    reply.dropAfter = after < reply.body.size() ? after : reply.body.size();
    return reply;
}

GameReply GameReply::stalled(std::string body, std::size_t after, int ms) {
    // Borrows the clamping from dropped, then replaces the kind, so dropAfter here means where the
    // pause falls.
    GameReply reply = dropped(std::move(body), after);
    reply.kind = Kind::Stall;
    reply.stallMs = ms;
    return reply;
}

GameServer::GameServer() = default;

GameServer::~GameServer() {
    stop();
}

// Gives the key under which replies are scripted: "/index.php?c=user&a=login" becomes
// "user/login", "/x/qr_server_list.php?v=1" becomes "qr_server_list.php", and other targets become
// their path without the query.
std::string GameServer::routeOf(const std::string& target) {
    std::size_t question = target.find('?');
    std::string path = target.substr(0, question);
    std::string query = question == std::string::npos ? "" : target.substr(question + 1);
    if (path == "/index.php") return queryValue(query, "c") + "/" + queryValue(query, "a");
    std::size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    if (file == "qr_server_list.php") return file;
    return path;
}

std::string GameServer::gzip(const std::string& text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
    // deflateBound gives the worst-case size, so the single Z_FINISH call below has room to
    // complete the stream.
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Anything but a finished stream yields an empty string, so callers do not get half a gzip
    // body.
    return rc == Z_STREAM_END ? out : "";
}

bool GameServer::start() {
    if (m_server) return m_port > 0;
    m_server = std::make_unique<httplib::Server>();
    // The connection count starts again with each start, while recorded requests stay until
    // clearRequests.
    m_connections->store(0);
    auto connections = m_connections;
    m_server->new_task_queue = [connections] {
        return new CountingPool(CPPHTTPLIB_THREAD_POOL_COUNT, connections);
    };
    // An idle kept-alive connection holds a worker; stop() shuts such connections down, and the short
    // wait bounds what is left.
    m_server->set_keep_alive_timeout(1);
    // Headers and body go out in separate writes; without this a kept-alive connection waits out the
    // client's delayed acknowledgement on every reply.
    m_server->set_tcp_nodelay(true);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // stop leaves this true, and with it set every hold would end at once.
        m_stopping = false;
    }
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        GameRequest request;
        request.method = req.method;
        request.target = req.target.empty() ? req.path : req.target;
        request.route = routeOf(request.target);
        request.body = req.body;
        // The request is recorded and its scripted reply used up here, before any delay or hold
        // begins.
        GameReply reply = answerFor(request);
        // False means that stop cut the delay short, so no reply is prepared.
        if (reply.delayMs > 0 && !holdFor(reply.delayMs)) return;
        if (reply.kind == GameReply::Kind::NoAnswer) {
            // Keeps the worker and the connection busy until stop or the longest hold, whichever
            // comes first.
            holdFor(kLongestHoldMs);
            return;
        }
        res.status = reply.status;
        if (reply.closeAfter) res.set_header("Connection", "close");
        if (reply.kind == GameReply::Kind::Drop) {
            // httplib calls the provider after this handler has returned and reply is gone, so the
            // body needs an owner that the lambda shares.
            auto body = std::make_shared<std::string>(reply.body);
            std::size_t after = reply.dropAfter;
            // Announces the full size but delivers just the first part; returning false makes
            // httplib give up the connection, so the client sees a body shorter than promised.
            res.set_content_provider(body->size(), reply.contentType,
                                     [body, after](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < after)
                                             sink.write(body->data() + offset, after - offset);
                                         return false;
                                     });
            return;
        }
        if (reply.kind == GameReply::Kind::Stall) {
            auto body = std::make_shared<std::string>(reply.body);
            std::size_t after = reply.dropAfter;
            int ms = reply.stallMs;
            // Called again with a growing offset. For 10 bytes with a stall after 4, the first
            // call writes 4, and the next, at offset 4, waits and then writes the other 6. A stop
            // during the wait ends the reply there.
            res.set_content_provider(
                body->size(), reply.contentType,
                [this, body, after, ms](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset < after) return sink.write(body->data() + offset, after - offset);
                    if (!holdFor(ms)) return false;
                    return sink.write(body->data() + offset, body->size() - offset);
                });
            return;
        }
        res.set_content(reply.body, reply.contentType);
    };
    m_server->Get(".*", serve);
    m_server->Post(".*", serve);
    // Binding happens before the thread starts, so the port is known when start returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_port = 0;
        // Without a server object, a later start tries again instead of reporting this failure.
        m_server.reset();
        return false;
    }
    // The thread can use the plain pointer because stop joins it before m_server is reset.
    httplib::Server* server = m_server.get();
    m_thread = std::thread([server] { server->listen_after_bind(); });
    // A stop that came before the accept loop began would be lost, so start returns only once it runs.
    for (int i = 0; i < 5000 && !server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void GameServer::stop() {
    if (!m_server) return;
    {
        // Changed under the lock so that holdFor cannot test the flag, miss the notification and
        // then sleep its full time.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server->stop();
    // Comes before the join, because the listening thread waits for its workers and they may be
    // sitting on idle connections.
    shutDownAccepted(m_port);
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
}

bool GameServer::holdFor(int ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // True when the full time passed, false when stop ended it early. The predicate also covers a
    // stop made before the wait began.
    return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
}

std::string GameServer::host() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string GameServer::serverListUrl() const {
    return "http://" + host() + "/qr_server_list.php";
}

void GameServer::reply(const std::string& route, GameReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each scripted reply serves one request, in the order added.
    m_scripted[route].push_back(std::move(reply));
}

void GameServer::setDefaultReply(const std::string& route, GameReply reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays in place for any number of requests and is used when the route has no scripted reply
    // left.
    m_defaults[route] = std::move(reply);
}

void GameServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

// Tries the scripted queue, then the route's default, then the handler, and last a plain success
// body.
GameReply GameServer::answerFor(const GameRequest& request) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
        // Waiters wake before the answer is chosen, so a request that will be held or dropped can
        // still be waited for.
        m_changed.notify_all();
        auto scripted = m_scripted.find(request.route);
        if (scripted != m_scripted.end() && !scripted->second.empty()) {
            GameReply reply = std::move(scripted->second.front());
            scripted->second.pop_front();
            return reply;
        }
        auto fallback = m_defaults.find(request.route);
        if (fallback != m_defaults.end()) return fallback->second;
        // Copied out so that the handler runs without the lock; it may then call methods such as
        // reply or requestCount without a deadlock.
        handler = m_handler;
    }
    if (handler) {
        // A handler returns no value to pass the request on to the built-in answer.
        if (std::optional<GameReply> reply = handler(request)) return *reply;
    }
    return GameReply::json("{\"state\":\"1\"}");
}

std::vector<GameRequest> GameServer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t GameServer::connectionCount() const {
    // Lower than the request count when a client sends several requests over one kept-alive
    // connection.
    return m_connections->load();
}

std::size_t GameServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

bool GameServer::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_requests.size() >= count; });
}

void GameServer::clearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Scripted replies, defaults and the connection count are untouched.
    m_requests.clear();
}

} // namespace devserver
