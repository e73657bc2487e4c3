#include "frame/net/KvNetConnection.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "frame/net/KvNetCmdHandler.h"
#include "frame/net/KvNetConnectionDelegate.h"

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

// Reads exactly length bytes; false when the peer closed or the socket failed first.
bool recvAll(KvSocket& socket, unsigned char* buffer, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        long n = socket.Recv(buffer + got, length - got, 0);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool sendAll(KvSocket& socket, const unsigned char* bytes, std::size_t length) {
    std::size_t sent = 0;
    while (sent < length) {
        long n = socket.Send(bytes + sent, length - sent, 0);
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
    _receivedQueue.init();
    _sendQueue.init();
    _refusedQueue.init();
    _sentQueue.init();
    _lastReceiveTime = eng::Clock::unixTime();
}

KvNetConnection::~KvNetConnection() {
    stopUpdate();
    _abortConnects = true;
    disconnect();
    reapConnectThreads(true);
    _receivedQueue.destroy();
    _sendQueue.destroy();
    _refusedQueue.destroy();
    _sentQueue.destroy();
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
    bool live = _sendThread.joinable() || _receiveThread.joinable();
    {
        std::lock_guard<std::mutex> lock(_connectMutex);
        live = live || static_cast<int>(_socket) >= 0;
    }
    if (live) disconnect();
    std::string target = host ? host : ""; // host may point into _host (a retry to the same server)
    _host = target;
    _port = port;
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> lock(_connectMutex);
        generation = ++_generation;
        _state = kConnecting;
    }
    _seenState = kConnecting;
    std::unique_ptr<ConnectAttempt> attempt(new ConnectAttempt());
    ConnectAttempt* raw = attempt.get();
    std::string hostCopy = _host;
    raw->thread = std::thread([this, raw, generation, hostCopy, port] {
        connectSync(generation, hostCopy, port);
        raw->done = true;
    });
    _connectThreads.push_back(std::move(attempt));
}

void KvNetConnection::connectSync(unsigned generation, std::string host, unsigned short port) {
    char address[16] = {0};
    KvSocket socket;
    bool ok = KvSocket::DnsParse(host.c_str(), address) && socket.Create(AF_INET, SOCK_STREAM, 0) &&
              socket.Connect(address, port, &_abortConnects);
    if (!ok) socket.Close();
    std::lock_guard<std::mutex> lock(_connectMutex);
    if (generation != _generation || _state.load() != kConnecting) {
        // A newer connect or a close overtook this attempt; its result belongs to nobody.
        socket.Close();
        return;
    }
    if (ok) _socket = static_cast<int>(socket);
    _state = ok ? kConnected : kConnectFailed;
}

void KvNetConnection::reapConnectThreads(bool all) {
    for (auto it = _connectThreads.begin(); it != _connectThreads.end();) {
        if (all || (*it)->done.load()) {
            (*it)->thread.join();
            it = _connectThreads.erase(it);
        } else {
            ++it;
        }
    }
}

void KvNetConnection::startSocketThreads() {
    {
        std::lock_guard<std::mutex> lock(_wakeMutex);
        _sendPending = false;
        _sendStop = false;
    }
    _receiveThread = std::thread([this] { receiveLoop(); });
    _sendThread = std::thread([this] { sendLoop(); });
}

void KvNetConnection::joinSocketThreads() {
    {
        std::lock_guard<std::mutex> lock(_wakeMutex);
        _sendStop = true;
    }
    _wake.notify_all();
    if (_sendThread.joinable()) _sendThread.join();
    if (_receiveThread.joinable()) _receiveThread.join();
}

void KvNetConnection::endRunning() {
    int expected = kRunning;
    if (_state.compare_exchange_strong(expected, kThreadEnded)) return;
    expected = kStarting;
    _state.compare_exchange_strong(expected, kThreadEnded);
}

void KvNetConnection::receiveLoop() {
    KvSocket socket(static_cast<int>(_socket)); // its own error slot, apart from the send thread's
    std::vector<unsigned char> buffer(128);
    for (;;) {
        unsigned char word[2];
        if (!recvAll(socket, word, sizeof word)) break;
        _lastReceiveTime = eng::Clock::unixTime();
        int length = word[0] | (word[1] << 8);
        if (length < 4) {
            // Too short for a version and a command; skip what it claims and keep the stream.
            eng::logWarning("KvNetConnection", "[Net receive] frame length %d is under 4, dropped", length);
            if (length == 3 && !recvAll(socket, buffer.data(), 1)) break;
            continue;
        }
        std::size_t body = static_cast<std::size_t>(length - 2);
        if (buffer.size() < body) buffer.resize(body);
        if (!recvAll(socket, buffer.data(), body)) break;
        KvNetDataReader* reader = KvNetDataReader::getPooledReader();
        reader->initWithData(buffer.data(), static_cast<unsigned short>(body));
        eng::logInfo("KvNetConnection", "[Net receive] revc suc code 0x%04x(size = %d)", reader->getCommand(),
                     length);
        _receivedQueue.putOwned(reader);
    }
    endRunning();
}

void KvNetConnection::sendLoop() {
    KvSocket socket(static_cast<int>(_socket));
    int expected = kStarting;
    _state.compare_exchange_strong(expected, kRunning);
    while (_state.load() == kRunning) {
        {
            std::unique_lock<std::mutex> wait(_wakeMutex);
            _wake.wait(wait, [this] { return _sendPending || _sendStop; });
            _sendPending = false;
            if (_sendStop) break;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        while (KvNetDataWriter* writer = _sendQueue.get()) {
            if (!writer->isComplete()) writer->dataComplete();
            if (!writer->isFailed() &&
                sendAll(socket, writer->getData(), static_cast<std::size_t>(writer->getLength()))) {
                _lastSendTime = eng::Clock::unixTime();
                _sentQueue.putOwned(writer);
                continue;
            }
            eng::logWarning("KvNetConnection", "[Net send] frame 0x%04x failed", writer->getCommand());
            writer->setFailed(true);
            _refusedQueue.putOwned(writer);
            while (KvNetDataWriter* rest = _sendQueue.get()) {
                rest->setFailed(true);
                _refusedQueue.putOwned(rest);
            }
        }
    }
    endRunning();
}

void KvNetConnection::sendDataBuffer(KvNetDataWriter* writer) {
    if (!writer) return;
    if (_state.load() != kRunning || writer->isFailed()) {
        writer->setFailed(true);
        _refusedQueue.put(writer);
        return;
    }
    writer->setQueued(eng::Clock::unixTime(), ++_serial);
    writer->setFailed(false);
    _sendQueue.put(writer);
    {
        std::lock_guard<std::mutex> lock(_wakeMutex);
        _sendPending = true;
    }
    _wake.notify_one();
}

void KvNetConnection::disconnect() {
    {
        std::lock_guard<std::mutex> lock(_connectMutex);
        ++_generation; // a connect still in flight is now stale
    }
    _socket.Shutdown();
    joinSocketThreads();
    _socket.Close();
    _sendQueue.clear();
    _sentQueue.clear();
    _state = kClosed;
    _ready = false;
}

void KvNetConnection::disconnectInitiative() {
    disconnect();
    _seenState = kClosed;
}

void KvNetConnection::registerCmdHandler(KvNetCmdHandler* handler) {
    if (!handler) return;
    if (_delegate) _delegate->onRegisterNetHandler(handler);
    _handlers.insert(handler);
}

void KvNetConnection::unregisterCmdHandler(KvNetCmdHandler* handler) {
    if (_delegate) _delegate->onUnregisterNetHandler(handler);
    _handlers.erase(handler);
}

void KvNetConnection::update(float) {
    reapConnectThreads(false);
    _sentQueue.clear();
    int state = _state.load();
    if (state != _seenState) {
        switch (state) {
        case kClosed:
            _seenState = kClosed;
            if (_delegate) _delegate->onNetDisconnect(this);
            break;
        case kConnectFailed:
            _seenState = kConnectFailed;
            if (_delegate) _delegate->onNetConnectFailed(this);
            break;
        case kThreadEnded:
            // Also when the peer hung up before the send thread was running: otherwise the connection
            // would stay in this state for good.
            if (_seenState == kRunning || _seenState == kStarting || _seenState == kConnected) {
                _seenState = kThreadEnded;
                disconnect();
            }
            break;
        case kConnected: {
            _seenState = kConnected;
            _ready = true;
            int expected = kConnected;
            _state.compare_exchange_strong(expected, kStarting);
            startSocketThreads();
            // Reported once, when sends are accepted (state 7): a report while the threads start
            // could race the send thread and send the login twice.
            _seenState = kStarting;
            break;
        }
        case kRunning:
            _seenState = kRunning;
            if (_delegate) _delegate->onNetConnectSuccess(this);
            break;
        default:
            break;
        }
    }

    if (!_mutex.try_lock()) return; // the send thread is busy; the frames wait for the next frame
    std::vector<KvNetDataReader*> readers;
    while (KvNetDataReader* reader = _receivedQueue.get())
        readers.push_back(reader);
    _mutex.unlock();
    // Handlers run outside the lock so that one may close the connection, which joins the send thread.
    for (KvNetDataReader* reader : readers) {
        dispatch(reader);
        reader->release();
    }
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
    std::vector<KvNetCmdHandler*> handlers(_handlers.begin(), _handlers.end());
    for (KvNetCmdHandler* handler : handlers) {
        if (!_handlers.count(handler) || !handler->canProcess(command)) continue;
        try {
            handler->proccessDatas(reader);
        } catch (const std::exception& e) {
            eng::logWarning("KvNetConnection", "[Net] handler failed on command %u: %s", command, e.what());
        }
    }
}

} // namespace Korvane
