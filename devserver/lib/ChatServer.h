// Stand-in of the chat server on 127.0.0.1 with a port chosen by the system. It speaks the chat frames
// (u16 little-endian total length, version 3, command, payload): accepts logins, answers heartbeats,
// relays chat lines to every client, answers nickname queries, and on a test's request sends pushes,
// notices or raw bytes, stalls, or drops the connection. It records every frame it receives. It serves
// on its own threads; every call here is thread-safe, and stop joins every thread it started.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// One frame as the client sent it.
struct ChatFrame {
    unsigned char version = 0;
    unsigned char command = 0;
    std::vector<unsigned char> payload;
    // The whole frame, length word included.
    std::vector<unsigned char> bytes;
};

class ChatServer {
public:
    enum class LoginReply { Accept, Notice264, Silent };

    ChatServer();
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    bool start();
    void stop();
    int port() const { return m_port; }

    // A login is accepted only with this key; empty accepts any key.
    void setLoginKey(const std::string& key);
    void setLoginReply(LoginReply reply);
    void setAnswerHeartbeats(bool answer);
    void setNickname(int userId, const std::string& name);
    // Chat lines (sender, receiver, text) written to every client right after its login is accepted.
    struct GreetingLine {
        int sender = 0;
        int receiver = 0;
        std::string text;
    };
    void setLoginGreeting(const std::vector<GreetingLine>& lines);
    // While stalled the server reads and records but answers nothing.
    void setStalled(bool stalled);

    // To the newest client; false when there is none or the write failed.
    bool sendFrame(unsigned char command, const std::vector<unsigned char>& payload);
    bool sendChat(int sender, int receiver, const std::string& text);
    // A system push: a chat line from sender 0 to receiver 999.
    bool sendPush(const std::string& text);
    // The same push to every client whose login was accepted; how many it reached.
    std::size_t sendPushToAll(const std::string& text);
    bool sendNotice(int code);
    // Raw bytes, written in pieces of `chunk` bytes (0: all at once) with pauseMs between pieces.
    bool sendRaw(const std::vector<unsigned char>& bytes, std::size_t chunk = 0, int pauseMs = 0);
    // Closes the newest client's connection.
    void dropClient();

    // Encodes one frame as the server writes it.
    static std::vector<unsigned char> frame(unsigned char command, const std::vector<unsigned char>& payload);
    static void putInt(std::vector<unsigned char>& out, int value);
    static void putShort(std::vector<unsigned char>& out, unsigned short value);
    static void putText(std::vector<unsigned char>& out, const std::string& text);

    std::vector<ChatFrame> frames() const;
    std::size_t frameCount(unsigned char command) const;
    std::size_t connectionCount() const;
    std::size_t openClients() const;
    void clearFrames();
    // Bounded waits: true as soon as the condition holds, false at the deadline.
    bool waitForFrames(unsigned char command, std::size_t count, int timeoutMs) const;
    bool waitForConnections(std::size_t count, int timeoutMs) const;
    bool waitForOpenClients(std::size_t count, int timeoutMs) const;

private:
    struct Client {
        int fd = -1;
        std::thread thread;
        bool open = true;
        bool loggedIn = false;
    };

    void acceptLoop();
    void serve(Client* client);
    void handle(Client* client, const ChatFrame& frame);
    bool writeTo(int fd, const std::vector<unsigned char>& bytes);
    int newestFd() const;

    int m_listenFd = -1;
    int m_port = 0;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::mutex m_writeMutex;
    std::vector<std::unique_ptr<Client>> m_clients;
    std::vector<ChatFrame> m_frames;
    std::size_t m_connections = 0;
    std::string m_loginKey;
    LoginReply m_loginReply = LoginReply::Accept;
    bool m_answerHeartbeats = true;
    bool m_stalled = false;
    std::map<int, std::string> m_nicknames;
    std::vector<GreetingLine> m_greeting;
};

} // namespace devserver
