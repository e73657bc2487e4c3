#include "frame/net/KvNetConnection.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "frame/net/KvNetCmdHandler.h"
#include "frame/net/KvNetConnectionDelegate.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <exception>
#include <pthread.h>
#include <sys/socket.h>

namespace Korvane {

namespace {

const unsigned short kCmdNotice = 1;
const unsigned short kCmdLogin = 4;
const unsigned short kCmdHeartbeat = 6;
const unsigned short kCmdChat = 8;
const unsigned short kCmdNickname = 16;
const int kNoticeLoginCode = 264;
const char* const kUpdateKey = "KvNetConnection::update";

bool isProtocolCommand(unsigned short command) {
    return command == kCmdNotice || command == kCmdLogin || command == kCmdHeartbeat || command == kCmdChat ||
           command == kCmdNickname;
}

// Reads exactly length bytes; false when the peer closed or the socket failed first. A signal that
// interrupts the wait is not a close.
bool recvAll(KvSocket& socket, unsigned char* buffer, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        long n = socket.Recv(buffer + got, length - got, 0);
        if (n < 0 && socket.GetError() == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads and drops length bytes through a small buffer of its own.
bool skipAll(KvSocket& socket, std::size_t length) {
    unsigned char scratch[512];
    while (length > 0) {
        std::size_t n = length < sizeof scratch ? length : sizeof scratch;
        if (!recvAll(socket, scratch, n)) return false;
        length -= n;
    }
    return true;
}

bool sendAll(KvSocket& socket, const unsigned char* bytes, std::size_t length) {
    std::size_t sent = 0;
    while (sent < length) {
        long n = socket.Send(bytes + sent, length - sent, 0);
        if (n < 0 && socket.GetError() == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

KvNetConnection* KvNetConnection::sharedConnection() {
    static KvNetConnection* shared = new KvNetConnection();
    // Again on every call: a reset of the engine between runs drops every schedule.
    shared->schedule();
    return shared;
}

KvNetConnection* KvNetConnection::getNewConnection() {
    KvNetConnection* connection = new KvNetConnection();
    connection->schedule();
    connection->autorelease();
    return connection;
}

KvNetConnection::KvNetConnection() {
    // Writing to a socket the peer has closed must fail, not end the process.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    m_receivedQueue.init();
    m_sendQueue.init();
    m_refusedQueue.init();
    m_sentQueue.init();
    m_lastReceiveTime = eng::Clock::unixTime();
}

KvNetConnection::~KvNetConnection() {
    stopUpdate();
    m_abortConnects = true;
    disconnect();
    reapConnectThreads(true);
    m_receivedQueue.destroy();
    m_sendQueue.destroy();
    m_refusedQueue.destroy();
    m_sentQueue.destroy();
}

void KvNetConnection::schedule() {
    eng::Scheduler* scheduler = eng::Director::instance()->getScheduler();
    if (scheduler->isScheduled(kUpdateKey, this)) return;
    scheduler->schedule([this](float dt) { update(dt); }, this, kUpdateKey, 0, eng::kRepeatForever, 0, false);
}

void KvNetConnection::stopUpdate() {
    eng::Director::instance()->getScheduler()->unschedule(kUpdateKey, this);
}

void KvNetConnection::connectAsync(const char* host, unsigned short port) {
    reapConnectThreads(false);
    // Reconnecting over a live link would leave its threads and socket behind.
    bool live = m_sendThread.joinable() || m_receiveThread.joinable();
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        live = live || static_cast<int>(m_socket) >= 0;
    }
    if (live) disconnect();
    std::string target = host ? host : ""; // host may point into m_host (a retry to the same server)
    m_host = target;
    m_port = port;
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        generation = ++m_generation;
        m_state = State::Connecting;
    }
    m_seenState = State::Connecting;
    std::unique_ptr<ConnectAttempt> attempt(new ConnectAttempt());
    ConnectAttempt* raw = attempt.get();
    std::string hostCopy = m_host;
    raw->thread = std::thread([this, raw, generation, hostCopy, port] {
        connectSync(generation, hostCopy, port);
        raw->done = true;
    });
    m_connectThreads.push_back(std::move(attempt));
}

void KvNetConnection::connectSync(unsigned generation, std::string host, unsigned short port) {
    char address[16] = {0};
    KvSocket socket;
    bool ok = KvSocket::DnsParse(host.c_str(), address) && socket.Create(AF_INET, SOCK_STREAM, 0) &&
              socket.Connect(address, port, &m_abortConnects);
    if (!ok) socket.Close();
    std::lock_guard<std::mutex> lock(m_connectMutex);
    if (generation != m_generation || m_state.load() != State::Connecting) {
        // A newer connect or a close overtook this attempt; its result belongs to nobody.
        socket.Close();
        return;
    }
    if (ok) m_socket = static_cast<int>(socket);
    m_state = ok ? State::Connected : State::ConnectFailed;
}

void KvNetConnection::reapConnectThreads(bool all) {
    for (auto it = m_connectThreads.begin(); it != m_connectThreads.end();) {
        if (all || (*it)->done.load()) {
            (*it)->thread.join();
            it = m_connectThreads.erase(it);
        } else {
            ++it;
        }
    }
}

void KvNetConnection::startSocketThreads() {
    // Silence is measured from the start of this link, not from the last frame of an older one.
    m_lastReceiveTime = eng::Clock::unixTime();
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_sendPending = false;
        m_sendStop = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_roomMutex);
        m_receiveStop = false;
    }
    m_receiveThread = std::thread([this] { receiveLoop(); });
    m_sendThread = std::thread([this] { sendLoop(); });
}

void KvNetConnection::joinSocketThreads() {
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_sendStop = true;
    }
    m_wake.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_roomMutex);
        m_receiveStop = true;
    }
    m_room.notify_all();
    if (m_sendThread.joinable()) m_sendThread.join();
    if (m_receiveThread.joinable()) m_receiveThread.join();
}

void KvNetConnection::endRunning() {
    State expected = State::Running;
    if (m_state.compare_exchange_strong(expected, State::ThreadEnded)) return;
    expected = State::Starting;
    m_state.compare_exchange_strong(expected, State::ThreadEnded);
}

void KvNetConnection::receiveFrames(int fd, const std::function<void(KvNetDataReader*)>& deliver,
                                    std::atomic<long long>* lastReceive) {
    KvSocket socket(fd); // its own error slot, apart from the send thread's
    for (;;) {
        unsigned char word[2];
        if (!recvAll(socket, word, sizeof word)) break;
        if (lastReceive) *lastReceive = eng::Clock::unixTime();
        std::size_t length = static_cast<std::size_t>(word[0] | (word[1] << 8));
        if (length < 4) {
            // Too short for a version and a command; skip what it claims and keep the stream.
            eng::logWarning("KvNetConnection", "[Net receive] frame length %zu is under 4, dropped", length);
            if (length == 3 && !skipAll(socket, 1)) break;
            continue;
        }
        std::size_t body = length - 2;
        if (length > kMaxFrameBytes) {
            // Checked before anything grows: the frame is read past in small pieces and dropped.
            eng::logWarning("KvNetConnection", "[Net receive] frame length %zu is over %zu, dropped", length,
                            kMaxFrameBytes);
            if (!skipAll(socket, body)) break;
            continue;
        }
        // Read straight into the reader that carries the frame: the frame is copied once, by the socket.
        KvNetDataReader* reader = KvNetDataReader::getPooledReader();
        unsigned char* room = reader->receiveRoom(static_cast<unsigned short>(body));
        if (!recvAll(socket, room, body)) {
            reader->release();
            break;
        }
        reader->initWithData(room, static_cast<unsigned short>(body));
        eng::logInfo("KvNetConnection", "[Net receive] revc suc code 0x%04x(size = %zu)",
                     reader->getCommand(), length);
        deliver(reader);
    }
}

void KvNetConnection::receiveLoop() {
    receiveFrames(
        static_cast<int>(m_socket), [this](KvNetDataReader* reader) { fileReceived(reader); },
        &m_lastReceiveTime);
    endRunning();
}

void KvNetConnection::fileReceived(KvNetDataReader* reader) {
    const std::size_t bytes = static_cast<std::size_t>(reader->getSize());
    {
        // Waiting here leaves the rest in the socket: TCP makes the server wait, and nothing is lost.
        std::unique_lock<std::mutex> lock(m_roomMutex);
        m_room.wait(lock, [&] { return m_receiveStop || m_receivedBytes.load() + bytes <= kMaxQueuedBytes; });
    }
    m_receivedBytes.fetch_add(bytes);
    m_receivedQueue.putOwned(reader);
}

void KvNetConnection::sendLoop() {
    KvSocket socket(static_cast<int>(m_socket));
    State expected = State::Starting;
    m_state.compare_exchange_strong(expected, State::Running);
    while (m_state.load() == State::Running) {
        {
            std::unique_lock<std::mutex> wait(m_wakeMutex);
            m_wake.wait(wait, [this] { return m_sendPending || m_sendStop; });
            m_sendPending = false;
            if (m_sendStop) break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        while (KvNetDataWriter* writer = m_sendQueue.get()) {
            if (!writer->isComplete()) writer->dataComplete();
            if (!writer->isFailed() &&
                sendAll(socket, writer->getData(), static_cast<std::size_t>(writer->getLength()))) {
                m_lastSendTime = eng::Clock::unixTime();
                m_sentQueue.putOwned(writer);
                continue;
            }
            eng::logWarning("KvNetConnection", "[Net send] frame 0x%04x failed", writer->getCommand());
            writer->setFailed(true);
            m_refusedQueue.putOwned(writer);
            while (KvNetDataWriter* rest = m_sendQueue.get()) {
                rest->setFailed(true);
                m_refusedQueue.putOwned(rest);
            }
        }
    }
    endRunning();
}

void KvNetConnection::sendDataBuffer(KvNetDataWriter* writer) {
    if (!writer) return;
    if (m_state.load() != State::Running || writer->isFailed()) {
        writer->setFailed(true);
        m_refusedQueue.putOwned(writer);
        trimRefused();
        return;
    }
    writer->setQueued(eng::Clock::unixTime(), ++m_serial);
    writer->setFailed(false);
    m_sendQueue.putOwned(writer);
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_sendPending = true;
    }
    m_wake.notify_one();
}

void KvNetConnection::disconnect() {
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        ++m_generation; // a connect still in flight is now stale
    }
    m_socket.Shutdown();
    joinSocketThreads();
    m_socket.Close();
    m_sendQueue.clear();
    m_sentQueue.clear();
    m_state = State::Closed;
    m_ready = false;
}

void KvNetConnection::trimRefused() {
    while (m_refusedQueue.size() > kMaxRefused)
        if (KvNetDataWriter* oldest = m_refusedQueue.get()) oldest->release();
}

void KvNetConnection::clearRefused() {
    m_refusedQueue.clear();
}

void KvNetConnection::disconnectInitiative() {
    disconnect();
    m_seenState = State::Closed;
}

void KvNetConnection::registerCmdHandler(KvNetCmdHandler* handler) {
    if (!handler) return;
    if (m_delegate) m_delegate->onRegisterNetHandler(handler);
    m_handlers.insert(handler);
}

void KvNetConnection::unregisterCmdHandler(KvNetCmdHandler* handler) {
    if (m_delegate) m_delegate->onUnregisterNetHandler(handler);
    m_handlers.erase(handler);
}

void KvNetConnection::update(float) {
    reapConnectThreads(false);
    m_sentQueue.clear();
    trimRefused(); // the send thread files failed frames; only this thread lets them go
    State state = m_state.load();
    if (state != m_seenState) {
        switch (state) {
        case State::Closed:
            m_seenState = State::Closed;
            if (m_delegate) m_delegate->onNetDisconnect(this);
            break;
        case State::ConnectFailed:
            m_seenState = State::ConnectFailed;
            if (m_delegate) m_delegate->onNetConnectFailed(this);
            break;
        case State::ThreadEnded:
            // Also when the peer hung up before the send thread was running: otherwise the connection
            // would stay in this state for good.
            if (m_seenState == State::Running || m_seenState == State::Starting ||
                m_seenState == State::Connected) {
                m_seenState = State::ThreadEnded;
                disconnect();
            }
            break;
        case State::Connected: {
            m_seenState = State::Connected;
            m_ready = true;
            State expected = State::Connected;
            m_state.compare_exchange_strong(expected, State::Starting);
            startSocketThreads();
            // Reported once, when sends are accepted (state 7): a report while the threads start
            // could race the send thread and send the login twice.
            m_seenState = State::Starting;
            break;
        }
        case State::Running:
            m_seenState = State::Running;
            if (m_delegate) m_delegate->onNetConnectSuccess(this);
            break;
        default:
            break;
        }
    }

    dispatchReceived();
}

void KvNetConnection::dispatchReceived() {
    const auto start = std::chrono::steady_clock::now();
    // Only what was queued when the frame began: an answer to a query that a handler sends now (a
    // sender's name) comes in a later frame, however fast the peer answers.
    const std::size_t queued = std::min(kFramesPerUpdate, m_receivedQueue.size());
    std::size_t handed = 0;
    while (handed < queued) {
        if (!m_mutex.try_lock()) break; // the send thread is busy; the frames wait for the next frame
        KvNetDataReader* reader = m_receivedQueue.get();
        m_mutex.unlock();
        if (!reader) break;
        m_receivedBytes.fetch_sub(static_cast<std::size_t>(reader->getSize()));
        ++handed;
        // Handlers run outside the lock so that one may close the connection, which joins the send thread.
        dispatch(reader);
        reader->release();
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
            kUpdateBudgetMs)
            break;
    }
    if (handed == 0) return;
    {
        // Taken under the receive thread's lock so that a wait for room cannot miss the change.
        std::lock_guard<std::mutex> lock(m_roomMutex);
    }
    m_room.notify_all();
}

void KvNetConnection::dispatch(KvNetDataReader* reader) {
    if (reader->getCommand() == kCmdNotice) {
        int start = reader->getReadPos();
        int code = 0;
        if (reader->readInt(code) && code == kNoticeLoginCode) {
            KvNetDataWriter* heartbeat = KvNetDataWriter::getPooledWriter(kCmdHeartbeat);
            sendDataBuffer(heartbeat);
            reader->setCommand(kCmdLogin);
        }
        reader->setReadPos(start);
    }
    unsigned short command = reader->getCommand();
    if (!isProtocolCommand(command)) {
        eng::logWarning("KvNetConnection", "[Net] frame with unknown command %u dropped", command);
        return;
    }
    // A handler may unregister itself or another one while frames are being handed out.
    std::vector<KvNetCmdHandler*> handlers(m_handlers.begin(), m_handlers.end());
    for (KvNetCmdHandler* handler : handlers) {
        if (!m_handlers.count(handler) || !handler->canProcess(command)) continue;
        try {
            handler->proccessDatas(reader);
        } catch (const std::exception& e) {
            eng::logWarning("KvNetConnection", "[Net] handler failed on command %u: %s", command, e.what());
        }
    }
}

} // namespace Korvane
