// Stand-in of the game server and of the account web service's server-list script, on 127.0.0.1 with
// a port chosen by the system. It records every request and answers what the test (or the demo)
// scripted for its route; it serves on its own threads and every call here is thread-safe.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// One scripted answer.
struct GameReply {
    enum class Kind { Normal, NoAnswer, Drop, Stall };

    Kind kind = Kind::Normal;
    int status = 200;
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
    // Held back this long before answering.
    int delayMs = 0;
    // For Drop: the bytes of the body written before the connection is cut; for Stall: before the pause.
    std::size_t dropAfter = 0;
    // For Stall: how long the reply pauses before the rest of the body follows.
    int stallMs = 0;
    // Answers with "Connection: close" and closes the connection after this reply.
    bool closeAfter = false;

    static GameReply json(std::string body);
    // The same text, gzip-compressed on the wire (no Content-Encoding header, as the game server does).
    static GameReply gzipJson(const std::string& body);
    // A game error: {"state":"<state>","args":[...],"reportMsg":"<key>"}; args are written as JSON strings.
    static GameReply stateError(const std::string& key, const std::vector<std::string>& args = {},
                                const std::string& state = "0");
    static GameReply html(std::string page);
    static GameReply empty();
    // Keeps the connection open without answering until the server stops.
    static GameReply noAnswer();
    // Announces the whole body, sends the first `after` bytes, then closes the connection.
    static GameReply dropped(std::string body, std::size_t after);
    // Announces the whole body, sends the first `after` bytes, pauses `ms`, then sends the rest.
    static GameReply stalled(std::string body, std::size_t after, int ms);
    GameReply& delayed(int ms) {
        delayMs = ms;
        return *this;
    }
    GameReply& closing() {
        closeAfter = true;
        return *this;
    }
};

// One request as it arrived.
struct GameRequest {
    std::string method;
    // "controller/action" of "/index.php?c=…&a=…", "qr_server_list.php" for the server list, else the path.
    std::string route;
    std::string target;
    std::string body;
};

class GameServer {
public:
    // Answers requests that no script covers; null (or no handler) gives {"state":"1"}.
    using Handler = std::function<std::optional<GameReply>(const GameRequest&)>;

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1 on a free port and serves; false when it could not bind.
    bool start();
    // Ends every held answer and joins the serving thread. Safe to call twice.
    void stop();

    int port() const { return m_port; }
    // "127.0.0.1:<port>", what the client stores as the zone host.
    std::string host() const;
    std::string serverListUrl() const;

    // One-shot answers for a route, used in the order given.
    void reply(const std::string& route, GameReply reply);
    // The answer for a route once its one-shot answers are used up.
    void setDefaultReply(const std::string& route, GameReply reply);
    void setHandler(Handler handler);

    std::vector<GameRequest> requests() const;
    std::size_t requestCount() const;
    // TCP connections accepted since start (a kept-alive connection counts once).
    std::size_t connectionCount() const;
    // Polls until at least `count` requests have arrived or the deadline passes.
    bool waitForRequests(std::size_t count, int timeoutMs) const;
    void clearRequests();

    static std::string gzip(const std::string& text);
    static std::string routeOf(const std::string& target);

private:
    GameReply answerFor(const GameRequest& request);
    // Waits up to ms, returning early when the server stops; false once stopping.
    bool holdFor(int ms);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<GameRequest> m_requests;
    std::map<std::string, std::deque<GameReply>> m_scripted;
    std::map<std::string, GameReply> m_defaults;
    Handler m_handler;
    std::shared_ptr<std::atomic<std::size_t>> m_connections = std::make_shared<std::atomic<std::size_t>>(0);
};

} // namespace devserver
