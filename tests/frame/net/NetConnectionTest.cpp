// The chat connection against the chat-server stand-in on loopback: connect, send, receive framing,
// notices, malformed frames, drops, reconnects, and closes the client asks for.
#include "ChatServer.h"
#include "HttpTestWait.h"
#include "NetTestSupport.h"
#include "frame/net/KvNetDataWriter.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Korvane;
using namespace Korvane::nettest;
using devserver::ChatServer;

namespace {

class NetConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        // The retain must come before the drain, so the fixture holds a reference of its own when
        // the pool lets go. After that the fixture's release is the one that destroys the
        // connection, which the destruction tests rely on.
        connection = KvNetConnection::getNewConnection();
        connection->retain();
        eng::AutoreleasePool::instance().drain();
        connection->setDelegate(&delegate);
        connection->registerCmdHandler(&handler);
    }
    // The connection goes first, while the server, delegate and handler it works with still exist.
    // The drain then covers tests that replaced the connection without draining the pool
    // themselves.
    void TearDown() override {
        connection->release();
        eng::AutoreleasePool::instance().drain();
        server.stop();
    }
    // The count is taken before connecting so that a reconnect waits for a further connection and
    // is not satisfied by an earlier one. The client's Running state and the server's accept are
    // seen at different moments, so both are awaited before a test writes from either side.
    bool connect() {
        std::size_t before = server.connectionCount();
        connection->connectAsync("127.0.0.1", static_cast<unsigned short>(server.port()));
        return pumpUntil(connection,
                         [&] { return connection->getSeenState() == KvNetConnection::State::Running; }) &&
               server.waitForConnections(before + 1, 2000);
    }
    void send(unsigned short command) {
        connection->sendDataBuffer(KvNetDataWriter::getPooledWriter(command));
    }
    // n is the total recorded since the handler was created, not the number of new frames, and
    // more than n also passes. Tests that need an exact number check the size as well.
    bool waitFrames(std::size_t n) {
        return pumpUntil(connection, [&] { return handler.frames.size() >= n; });
    }

    ChatServer server;
    KvNetConnection* connection = nullptr;
    RecordingDelegate delegate;
    RecordingHandler handler;
};

} // namespace

TEST_F(NetConnectionTest, ConnectsRunsAndSendsExactBytes) {
    ASSERT_TRUE(connect());
    EXPECT_TRUE(connection->isReady());
    // Reported once, when sends are accepted.
    EXPECT_EQ(delegate.count("success"), 1);
    send(6);
    ASSERT_TRUE(server.waitForFrames(6, 1, 3000));
    // The length word 0x0004 counts itself, then come the version byte 3 and the command 6, so a
    // frame without payload is four bytes.
    std::vector<unsigned char> heartbeat = {0x04, 0x00, 0x03, 0x06};
    EXPECT_EQ(server.frames().back().bytes, heartbeat);
    // The server can have the bytes before the sending side has noted the time, so this is
    // awaited, not checked at once.
    EXPECT_TRUE(pumpUntil(connection, [&] { return connection->getLastSendTime() > 0; }));
}

TEST_F(NetConnectionTest, SendsBeforeRunningAreRefusedAndNeverSent) {
    send(6);
    EXPECT_EQ(connection->getRefusedQueue().size(), 1u);
    ASSERT_TRUE(connect());
    // Command 16 serves as a marker: the stream keeps its order, so a refused heartbeat sent on
    // connecting would have arrived before it and been counted.
    send(16);
    ASSERT_TRUE(server.waitForFrames(16, 1, 3000));
    EXPECT_EQ(server.frameCount(6), 0u);
}

TEST_F(NetConnectionTest, ManyFramesInOneWriteAndOneFrameOverManyReads) {
    ASSERT_TRUE(connect());
    std::vector<unsigned char> burst;
    // Five frames joined into one write, so the receiver has to find each boundary from the length
    // words alone.
    for (int i = 0; i < 5; ++i) {
        std::vector<unsigned char> p;
        ChatServer::putInt(p, i);
        ChatServer::putText(p, "nick" + std::to_string(i));
        std::vector<unsigned char> f = ChatServer::frame(16, p);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(server.sendRaw(burst));
    ASSERT_TRUE(waitFrames(5));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(handler.frames[i].command, 16);
        // The body still starts with version and command, so the payload begins at index 2. The
        // number is little-endian and below 256, so its low byte is enough.
        EXPECT_EQ(handler.frames[i].body[2], i);
    }

    std::vector<unsigned char> p;
    ChatServer::putInt(p, 7);
    ChatServer::putInt(p, 1);
    ChatServer::putShort(p, 0);
    ChatServer::putText(p, std::string(120, 'w'));
    std::vector<unsigned char> chat = ChatServer::frame(8, p);
    ASSERT_TRUE(server.sendRaw(chat, 1, 1));
    ASSERT_TRUE(waitFrames(6));
    EXPECT_EQ(handler.frames[5].command, 8);
    // The handler gets everything but the two-byte length word, hence the comparison from offset
    // 2.
    EXPECT_EQ(handler.frames[5].body, std::vector<unsigned char>(chat.begin() + 2, chat.end()));
}

TEST_F(NetConnectionTest, Notice264SendsOneHeartbeatAndCountsAsLogin) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.sendNotice(264));
    ASSERT_TRUE(waitFrames(1));
    EXPECT_EQ(handler.frames[0].command, 4);
    ASSERT_TRUE(server.waitForFrames(6, 1, 3000));
    // Any other notice code is nobody's business.
    ASSERT_TRUE(server.sendNotice(265));
    // The chat line marks the end of the wait: once it arrives as the second frame, the 265 sent
    // before it has been passed over without reaching the handler.
    ASSERT_TRUE(server.sendChat(3, 1, "after"));
    ASSERT_TRUE(waitFrames(2));
    EXPECT_EQ(handler.frames[1].command, 8);
    EXPECT_EQ(server.frameCount(6), 1u);
}

TEST_F(NetConnectionTest, MalformedFramesAreDroppedAndTheConnectionGoesOn) {
    ASSERT_TRUE(connect());
    std::vector<unsigned char> garbage = {
        0x00, 0x00,                   // length 0
        0x02, 0x00,                   // length 2: nothing after it
        0x03, 0x00, 0x03,             // length 3: a version byte only
        0x05, 0x00, 0x03, 0x63, 0x01, // unknown command 0x63
        0x04, 0x00, 0x03, 0x01,       // a notice without its code
    };
    // The valid frame follows the 16 bad bytes in the same write. It is recognised only if each
    // bad frame was skipped by exactly its own size, with length 0 using up just its two length
    // bytes; one wrong step would misread all that follows.
    std::vector<unsigned char> good = ChatServer::frame(4, {});
    garbage.insert(garbage.end(), good.begin(), good.end());
    ASSERT_TRUE(server.sendRaw(garbage));
    ASSERT_TRUE(waitFrames(1));
    EXPECT_EQ(handler.frames.size(), 1u);
    EXPECT_EQ(handler.frames[0].command, 4);
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Running);
    EXPECT_EQ(delegate.count("disconnect"), 0);
}

TEST_F(NetConnectionTest, PeerDropReportsDisconnectAndReconnectWorks) {
    ASSERT_TRUE(connect());
    server.dropClient();
    // Either condition ends the wait, because a frame stepped here may already have turned
    // ThreadEnded into Closed and reported the drop before the state is looked at.
    ASSERT_TRUE(pumpUntil(connection, [&] {
        return connection->getState() == KvNetConnection::State::ThreadEnded ||
               delegate.count("disconnect") > 0;
    }));
    // Once the receive thread has noticed, the report comes within two frames.
    frame(connection);
    frame(connection);
    EXPECT_EQ(delegate.count("disconnect"), 1);
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Closed);
    EXPECT_FALSE(connection->isReady());

    // The same object connects again after Closed, with its delegate and handler still registered.
    ASSERT_TRUE(connect());
    EXPECT_EQ(server.connectionCount(), 2u);
    send(6);
    EXPECT_TRUE(server.waitForFrames(6, 1, 3000));
}

TEST_F(NetConnectionTest, CloseAskedForByTheClientIsNotReported) {
    ASSERT_TRUE(connect());
    connection->disconnectInitiative();
    // A drop is reported within two frames, so five leave room for an unwanted report to show up.
    for (int i = 0; i < 5; ++i)
        frame(connection);
    EXPECT_EQ(delegate.count("disconnect"), 0);
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Closed);
    EXPECT_TRUE(server.waitForOpenClients(0, 3000));
}

TEST_F(NetConnectionTest, RefusedConnectIsReportedAsFailure) {
    // Starting and stopping a second server yields a port that was just usable and now has no
    // listener, so the connect is refused.
    ChatServer closed;
    ASSERT_TRUE(closed.start());
    unsigned short port = static_cast<unsigned short>(closed.port());
    closed.stop();
    connection->connectAsync("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil(connection, [&] { return delegate.count("failed") == 1; }));
    EXPECT_EQ(connection->getState(), KvNetConnection::State::ConnectFailed);
}

TEST_F(NetConnectionTest, StalledServerStillLetsTheConnectionRun) {
    server.setStalled(true);
    ASSERT_TRUE(connect());
    // The heartbeat behind command 4 proves that the server took in both frames, so an empty
    // handler means that no answer came, not that the sends were lost.
    send(4);
    send(6);
    ASSERT_TRUE(server.waitForFrames(6, 1, 3000));
    for (int i = 0; i < 10; ++i)
        frame(connection);
    EXPECT_TRUE(handler.frames.empty());
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Running);
}

TEST_F(NetConnectionTest, HandlerClosingTheConnectionDuringDispatchDoesNotDeadlock) {
    // Closes the connection from inside proccessDatas, while the connection is still handing out
    // frames. A close that waited for something the dispatch holds would hang here.
    struct Closer : RecordingHandler {
        KvNetConnection* connection = nullptr;
        void proccessDatas(KvNetDataReader* reader) override {
            RecordingHandler::proccessDatas(reader);
            connection->disconnectInitiative();
        }
    } closer;
    closer.connection = connection;
    connection->unregisterCmdHandler(&handler);
    connection->registerCmdHandler(&closer);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.sendFrame(4, {}));
    ASSERT_TRUE(pumpUntil(connection, [&] { return !closer.frames.empty(); }));
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Closed);
    // closer is a local and is gone before TearDown releases the connection, so it must be
    // unregistered first.
    connection->unregisterCmdHandler(&closer);
}

TEST_F(NetConnectionTest, CloseRacingAPeerDropStaysClosedAndUnreported) {
    // Which side ends first varies from run to run, so the race is repeated. Each round also shows
    // that the connection can be started again after such a close.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(connect());
        // The receive thread ends on its own while the client closes: the close must win.
        server.dropClient();
        connection->disconnectInitiative();
        for (int i = 0; i < 3; ++i)
            frame(connection);
        EXPECT_EQ(connection->getState(), KvNetConnection::State::Closed);
    }
    EXPECT_EQ(delegate.count("disconnect"), 0);
}

TEST_F(NetConnectionTest, DestroyingARunningConnectionJoinsItsThreads) {
    ASSERT_TRUE(connect());
    std::vector<unsigned char> burst;
    for (int i = 0; i < 200; ++i) {
        std::vector<unsigned char> f = ChatServer::frame(4, {});
        burst.insert(burst.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(server.sendRaw(burst));
    send(6);
    // Destroyed while its threads still receive and send; the sanitizers see any thread left behind.
    connection->release();
    // A new connection takes the old one's place so that TearDown has one to release.
    connection = KvNetConnection::getNewConnection();
    connection->retain();
    EXPECT_TRUE(server.waitForOpenClients(0, 3000));
}

TEST_F(NetConnectionTest, AnAnswerToAQuerySentFromAHandlerComesInTheNextFrame) {
    // The handler of a line asks for a name and waits until the stand-in's answer is queued: the
    // frame that handed the line out must not hand the answer out too.
    struct Asker : RecordingHandler {
        KvNetConnection* connection = nullptr;
        void proccessDatas(KvNetDataReader* reader) override {
            RecordingHandler::proccessDatas(reader);
            // The answer comes back through this same handler, so only the first frame may ask;
            // otherwise each answer would cause another query.
            if (frames.size() != 1) return;
            KvNetDataWriter* query = KvNetDataWriter::getPooledWriter(16);
            query->writeInt(5);
            connection->sendDataBuffer(query);
            // Polls without stepping a frame, since this already runs inside one. The line being
            // handled no longer counts as received, so a count above zero means the answer.
            pollUntil([&] { return connection->getReceivedCount() > 0; });
        }
    } asker;
    asker.connection = connection;
    connection->unregisterCmdHandler(&handler);
    connection->registerCmdHandler(&asker);
    server.setNickname(5, "Ann");
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.sendFrame(4, {}));
    // Polled and not pumped, because a frame stepped here would hand the line out before the
    // counted frames begin.
    ASSERT_TRUE(pollUntil([&] { return connection->getReceivedCount() == 1; }));
    frame(connection);
    ASSERT_EQ(asker.frames.size(), 1u);
    EXPECT_EQ(connection->getReceivedCount(), 1u) << "the answer is queued for the next frame";
    frame(connection);
    ASSERT_EQ(asker.frames.size(), 2u);
    EXPECT_EQ(asker.frames[1].command, 16);
    connection->unregisterCmdHandler(&asker);
}

namespace {

// `count` nickname frames carrying their number first, `filler` bytes after it.
std::vector<unsigned char> numberedFrames(int count, std::size_t filler) {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < count; ++i) {
        std::vector<unsigned char> p;
        ChatServer::putInt(p, i);
        p.insert(p.end(), filler, 'b');
        std::vector<unsigned char> f = ChatServer::frame(16, p);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    return bytes;
}

// Puts the little-endian number after version and command back together: 999 arrives as E7 03 00
// 00, giving 231 + 768.
int numberOf(const Received& r) {
    return r.body[2] | (r.body[3] << 8) | (r.body[4] << 16) | (r.body[5] << 24);
}

} // namespace

TEST_F(NetConnectionTest, ABurstOverOneFramesShareArrivesInOrderOverSeveralFrames) {
    ASSERT_TRUE(connect());
    const int count = 1000;
    ASSERT_TRUE(server.sendRaw(numberedFrames(count, 4)));
    // The whole burst is queued before the first frame hands any of it out.
    ASSERT_TRUE(pollUntil([&] { return connection->getReceivedCount() == static_cast<std::size_t>(count); }));
    std::size_t before = 0;
    int framesUsed = 0;
    // The limit of 100 frames turns a connection that stops handing out into a failure instead of
    // an endless loop.
    for (int i = 0; i < 100 && handler.frames.size() < static_cast<std::size_t>(count); ++i) {
        frame(connection);
        std::size_t handed = handler.frames.size() - before;
        EXPECT_LE(handed, KvNetConnection::kFramesPerUpdate);
        framesUsed += handed > 0;
        before = handler.frames.size();
    }
    ASSERT_EQ(handler.frames.size(), static_cast<std::size_t>(count));
    // 1000 frames need at least four updates only while one update hands out 333 or fewer, so
    // raising kFramesPerUpdate beyond that breaks this check.
    EXPECT_GE(framesUsed, 4);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(numberOf(handler.frames[static_cast<std::size_t>(i)]), i);
}

TEST_F(NetConnectionTest, AtItsBoundTheQueueStopsReadingAndLosesNothing) {
    ASSERT_TRUE(connect());
    // Each frame is 4 + 4 + 7000 = 7008 bytes, 4,555,200 in all. The total must stay well above
    // kMaxQueuedBytes, or the queue would never fill.
    const int count = 650;
    const std::size_t bound = KvNetConnection::kMaxQueuedBytes;
    // The write can block once the receiver stops reading, so it needs its own thread; on the test
    // thread it would keep the pumping below from starting.
    std::thread sender([&] { server.sendRaw(numberedFrames(count, 7000)); });
    // Nobody hands frames out meanwhile: the receive thread fills the queue to its bound and waits.
    ASSERT_TRUE(
        pollUntil([&] { return connection->getReceivedBytes() + KvNetConnection::kMaxFrameBytes > bound; }));
    // This poll is meant to time out: for 300 ms the queue must not pass its bound although more
    // data is waiting.
    EXPECT_FALSE(pollUntil([&] { return connection->getReceivedBytes() > bound; }, [] {}, 300));
    EXPECT_LT(connection->getReceivedCount(), static_cast<std::size_t>(count));
    ASSERT_TRUE(
        pumpUntil(connection, [&] { return handler.frames.size() == static_cast<std::size_t>(count); }));
    // Joined only after the frames are handed out, since that makes the room the sender needs to
    // finish.
    sender.join();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(numberOf(handler.frames[static_cast<std::size_t>(i)]), i);
    EXPECT_EQ(connection->getReceivedBytes(), 0u);

    // A connection destroyed while its receive thread waits for room still joins it.
    std::thread again([&] { server.sendRaw(numberedFrames(count, 7000)); });
    ASSERT_TRUE(
        pollUntil([&] { return connection->getReceivedBytes() + KvNetConnection::kMaxFrameBytes > bound; }));
    connection->release();
    connection = KvNetConnection::getNewConnection();
    connection->retain();
    EXPECT_TRUE(server.waitForOpenClients(0, 3000));
    // Joined last, because the write may be blocked until the connection is gone.
    again.join();
}
