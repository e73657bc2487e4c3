// The client side of the chat and push channel: one TCP connection driven by a connect thread, a
// receive thread and a send thread, and a per-frame state machine on the main thread that reports to
// the delegate and hands received frames to the packet handlers, in order and a bounded share per frame.
// Handlers and the delegate are called on the main thread only; the main thread never waits on a socket
// or on the send thread. Received frames wait within a bound: at the bound the receive thread stops
// reading until the main thread has caught up, so nothing is dropped. Every thread is joined before the
// connection it serves is closed or destroyed.
#pragma once

#include "engine/Ref.h"
#include "frame/net/DqQueueReader.h"
#include "frame/net/DqQueueWriter.h"
#include "frame/net/KvSocket.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {

class KvNetCmdHandler;
class KvNetConnectionDelegate;

class KvNetConnection : public eng::Ref {
public:
    enum class State {
        New = 0,
        Closed = 1,
        ConnectFailed = 2,
        ThreadEnded = 3,
        Connecting = 4,
        Connected = 5,
        Starting = 6,
        Running = 7,
    };

    // A frame longer than this is skipped unread: no real frame comes near it (a chat text is cut to 255
    // bytes, a name to 50).
    static constexpr std::size_t kMaxFrameBytes = 8 * 1024;
    // Refused frames kept at most; older ones go first.
    static constexpr std::size_t kMaxRefused = 64;
    // Received bytes waiting for the main thread at most; past it the receive thread stops reading and
    // TCP holds the rest back at the server.
    static constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;
    // Frames handed out in one main-loop frame at most, and the time after which the rest wait for the
    // next frame, so that a burst never holds the main thread for more than a frame.
    static constexpr std::size_t kFramesPerUpdate = 256;
    static constexpr double kUpdateBudgetMs = 4;

    // The receive loop of one connected socket: reads frames until the peer closes or the socket fails,
    // handing each frame (a reader the callee owns) to deliver and stamping lastReceive when one starts.
    // Runs on the calling thread.
    static void receiveFrames(int fd, const std::function<void(KvNetDataReader*)>& deliver,
                              std::atomic<long long>* lastReceive);

    // The one shared connection, created and scheduled on first use; never destroyed.
    static KvNetConnection* sharedConnection();
    // A separate autoreleased, scheduled connection.
    static KvNetConnection* getNewConnection();
    ~KvNetConnection() override;

    void connectAsync(const char* host, unsigned short port);
    // Takes over the caller's reference. Queues the frame while running; otherwise marks it failed and
    // files it as refused.
    void sendDataBuffer(KvNetDataWriter* writer);
    void disconnect();
    // A close the client asked for: no onNetDisconnect follows.
    void disconnectInitiative();
    void registerCmdHandler(KvNetCmdHandler* handler);
    void unregisterCmdHandler(KvNetCmdHandler* handler);
    void update(float dt);
    void stopUpdate();

    void setDelegate(KvNetConnectionDelegate* delegate) { m_delegate = delegate; }
    KvNetConnectionDelegate* getDelegate() const { return m_delegate; }
    State getState() const { return m_state.load(); }
    State getSeenState() const { return m_seenState; }
    bool isReady() const { return m_ready.load(); }
    const std::string& getHost() const { return m_host; }
    unsigned short getPort() const { return m_port; }
    long long getLastReceiveTime() const { return m_lastReceiveTime.load(); }
    long long getLastSendTime() const { return m_lastSendTime.load(); }
    // Frames whose send failed or was refused; kept, never resent.
    DqQueueWriter& getRefusedQueue() { return m_refusedQueue; }
    // Lets go of every refused frame (a logout or a new login: nothing of the old session is resent).
    void clearRefused();
    // Received frames not yet handed out, and their bytes.
    std::size_t getReceivedCount() const { return m_receivedQueue.size(); }
    std::size_t getReceivedBytes() const { return m_receivedBytes.load(); }

private:
    KvNetConnection();
    void schedule();
    void connectSync(unsigned generation, std::string host, unsigned short port);
    void receiveLoop();
    void sendLoop();
    void startSocketThreads();
    void joinSocketThreads();
    void reapConnectThreads(bool all);
    void dispatch(KvNetDataReader* reader);
    // Hands out the frames queued when the frame began, in order, until they are out or this frame's
    // budget is spent; what arrives meanwhile waits for the next frame.
    void dispatchReceived();
    // Receive thread: files a frame, first waiting while the queue is at its bound.
    void fileReceived(KvNetDataReader* reader);
    // Moves the state to `to` only from one of the states a running connection can be in, so that a
    // thread that ends late never overwrites a close or a newer connect.
    void endRunning();
    void trimRefused();

    struct ConnectAttempt {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    std::atomic<State> m_state{State::New};
    State m_seenState = State::New;
    std::atomic<long long> m_lastReceiveTime{0};
    std::atomic<long long> m_lastSendTime{0};
    std::string m_host;
    unsigned short m_port = 0;
    DqQueueReader m_receivedQueue;
    DqQueueWriter m_sendQueue;
    DqQueueWriter m_refusedQueue;
    // Sent frames wait here until the main thread releases them: reference counts are main-thread only.
    DqQueueWriter m_sentQueue;
    KvSocket m_socket;
    int m_serial = 0;
    std::atomic<bool> m_ready{false};
    std::set<KvNetCmdHandler*> m_handlers;
    std::thread m_receiveThread;
    std::thread m_sendThread;
    KvNetConnectionDelegate* m_delegate = nullptr;

    // Held by the send thread while it sends; the main thread only tries it.
    std::mutex m_mutex;
    // Guards the send thread's wake-up predicate; never held across a socket call.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_sendPending = false;
    bool m_sendStop = false;

    // The receive thread waits here while the received queue is at its bound.
    std::atomic<std::size_t> m_receivedBytes{0};
    std::mutex m_roomMutex;
    std::condition_variable m_room;
    bool m_receiveStop = false;

    // Guards the hand-over of a connected socket from a connect thread; held only for a few steps.
    std::mutex m_connectMutex;
    unsigned m_generation = 0;
    std::vector<std::unique_ptr<ConnectAttempt>> m_connectThreads;
    std::atomic<bool> m_abortConnects{false};
};

} // namespace Korvane
