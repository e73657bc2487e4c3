// A small HTTP/1.0 stand-in on 127.0.0.1 for the engine's download tests. Routes map a path to a
// scripted reply: status and body, optionally cut after some bytes (the Content-Length still
// promises the whole body) or a connection dropped before any reply. The port is chosen by the
// system; one connection is served at a time; the destructor stops and joins the thread.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testhttp {

struct Reply {
    int status = 200;
    std::string body;
    size_t cutAfter = std::string::npos; // bytes of the body sent before the connection drops
    bool drop = false;                   // close without answering
    int holdMs = 0;                      // keep the connection open, silent, this long after the body
};

class Server {
public:
    Server() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(_listen, 16);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        _thread = std::thread([this] { run(); });
    }
    ~Server() {
        _stop = true;
        _thread.join();
        ::close(_listen);
    }

    void route(const std::string& path, Reply reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _routes[path] = std::move(reply);
    }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(_mutex);
        return _hits[path];
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    int port = 0;

private:
    void run() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            serve(fd);
            ::close(fd);
        }
    }

    void serve(int fd) {
        std::string request;
        char buf[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        size_t sp1 = request.find(' ');
        size_t sp2 = request.find(' ', sp1 + 1);
        std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);
        Reply reply;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            ++_hits[path];
            auto it = _routes.find(path);
            if (it == _routes.end())
                reply.status = 404;
            else
                reply = it->second;
        }
        if (reply.drop) return;
        std::string head = "HTTP/1.0 " + std::to_string(reply.status) +
                           " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                           "\r\nConnection: close\r\n\r\n";
        sendAll(fd, head.data(), head.size());
        sendAll(fd, reply.body.data(), std::min(reply.cutAfter, reply.body.size()));
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.holdMs);
        while (!_stop && std::chrono::steady_clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                char sink[512];
                if (::recv(fd, sink, sizeof sink, 0) <= 0) return; // the client gave up
            }
        }
    }

    static void sendAll(int fd, const char* data, size_t size) {
        while (size > 0) {
            ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0) return;
            data += n;
            size -= size_t(n);
        }
    }

    int _listen = -1;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    std::mutex _mutex;
    std::map<std::string, Reply> _routes;
    std::map<std::string, int> _hits;
};

} // namespace testhttp
