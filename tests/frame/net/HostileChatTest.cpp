// The chat channel against a hostile or failing chat server: a server that goes silent is noticed, a
// flood of unnamed senders stays bounded with one name query per sender, an oversized frame is skipped
// without losing the stream, an interrupted receive is not a close, and refused frames stay bounded
// and go with a logout or a new login.
#include "FaultyServer.h"
#include "NetTestSupport.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "frame/net/KvNetDataWriter.h"
#include "frame/net/KvNetMonitor.h"
#include "frame/net/PostInfo.h"
#include "model/KvChatDelegate.h"
#include "model/KvChatList.h"
#include "model/UserData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Korvane;
using namespace Korvane::nettest;
using devserver::ChatServer;

namespace {

const int kUid = 77;

// Keeps every connection report in order, so a test can ask for the latest one, and counts the
// notices of new chat.
struct ChatListener : KvChatDelegate {
    void onHaveNewChat() override { ++newChats; }
    void onChatNet(bool up) override { net.push_back(up); }
    int newChats = 0;
    std::vector<bool> net;
};

class HostileChat : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils* files = eng::FileUtils::instance();
        files->reset();
        files->setAssetsRoot(KV_BINARY_DIR "/assets");
        files->setSearchPaths({"iphone"});
        files->setWritablePath(folder.path());
        ASSERT_TRUE(faulty.start());
        // Time now moves only when a test advances it, which puts the heartbeats under the test's
        // control.
        eng::Clock::installTestClock(1000, 1700000000);
        monitor = KvNetMonitor::sharedNetMonitor();
        connection = KvNetConnection::sharedConnection();
        UserData::instance()->setUid(kUid);
        KvChatList::instance()->clearList();
        // The list holds a bare pointer to a member of this fixture, so TearDown must clear it
        // before the fixture is destroyed.
        KvChatList::instance()->listener = &listener;
    }
    void TearDown() override {
        monitor->disConnect();
        connection->disconnectInitiative();
        frame();
        KvChatList::instance()->listener = nullptr;
        eng::Clock::uninstallTestClock();
        faulty.stop();
    }
    // Skips the HTTP request: a ready-made success reply for command 257 is handed to the monitor,
    // with the port of the local chat server in it. Returns whether the login finished in time.
    bool login() {
        PostInfo* info = PostInfo::create();
        info->cmdId = 257;
        info->status = PostInfo::Success;
        info->reply =
            "{\"state\":\"1\",\"chat|getchatconfig\":{\"info\":{\"key\":\"k1\",\"server\":\"127.0.0.1\","
            "\"port\":\"" +
            std::to_string(faulty.chat().port()) + "\"}}}";
        monitor->onHttpPostBack(info);
        return pumpUntil(connection, [&] { return monitor->NetGetUserIsLogin(); });
    }
    // A line of the player's own: it is shown at once, so once it is, every frame before it was handled.
    bool sendMarkerAndWait() {
        // Taken before sending, so that a marker shown at once still counts as new.
        int before = listener.newChats;
        faulty.chat().sendChat(kUid, 1, "marker");
        return pumpUntil(connection, [&] { return listener.newChats > before; });
    }
    std::size_t queriesFor(int sender) {
        std::size_t n = 0;
        for (const devserver::ChatFrame& f : faulty.chat().frames()) {
            if (f.command != 16 || f.payload.size() < 4) continue;
            // The id is the first four payload bytes, low byte first: 232, 3, 0, 0 gives 1000.
            // Shorter payloads were skipped above.
            int id = f.payload[0] | f.payload[1] << 8 | f.payload[2] << 16 | f.payload[3] << 24;
            n += id == sender;
        }
        return n;
    }

    KvTest::TempFolder folder{"kv-hostile-chat"};
    devserver::FaultyServer faulty;
    KvNetMonitor* monitor = nullptr;
    KvNetConnection* connection = nullptr;
    ChatListener listener;
};

TEST_F(HostileChat, AServerThatGoesSilentIsTakenAsLostAndThePlayerNoLongerShowsLoggedIn) {
    ASSERT_TRUE(login());
    faulty.chatGoSilent();
    // Heartbeats keep going out every five seconds; none is answered.
    for (int i = 0; i < 14 && monitor->NetGetUserIsLogin(); ++i) {
        // The clock moves before the step, so that timers run in this step see the new time.
        eng::Clock::advance(5);
        eng::Director::instance()->step(1.0f);
        pumpUntil(
            connection, [&] { return !monitor->NetGetUserIsLogin(); }, 20);
    }
    EXPECT_TRUE(pumpUntil(connection, [&] { return !monitor->NetGetUserIsLogin(); }));
    ASSERT_FALSE(listener.net.empty());
    EXPECT_FALSE(listener.net.back());
    EXPECT_FALSE(monitor->isTickRunning());
    // Shows that the client went on sending into the silence, so the loss was not found merely
    // because it had stopped.
    EXPECT_GT(faulty.chat().frameCount(6), 5u);
}

TEST_F(HostileChat, AFloodOfUnnamedSendersStaysBoundedWithOneNameQueryPerSender) {
    ASSERT_TRUE(login());
    faulty.chatGoSilent(); // names never come back
    std::vector<unsigned char> repeated;
    // Fifty lines from one sender, 5, joined into one buffer so that the receiver has to split
    // frames arriving back to back.
    for (int i = 0; i < 50; ++i) {
        std::vector<unsigned char> p;
        ChatServer::putInt(p, 5);
        ChatServer::putInt(p, 1);
        ChatServer::putShort(p, 0);
        ChatServer::putText(p, "again " + std::to_string(i));
        std::vector<unsigned char> f = ChatServer::frame(8, p);
        repeated.insert(repeated.end(), f.begin(), f.end());
    }
    // Sent ahead of the large flood, so that sender 5 gets one of the limited name queries before
    // the others use them up.
    ASSERT_TRUE(faulty.chat().sendRaw(repeated));
    ASSERT_TRUE(faulty.chatFloodUnnamed(1000, 3000, 1));
    ASSERT_TRUE(sendMarkerAndWait());
    EXPECT_LE(KvChatList::instance()->waitingCount(), KvChatList::kMaxWaiting);
    // Equality and not just an upper bound: the flood must really have filled the limit for the
    // test to mean anything.
    EXPECT_EQ(monitor->nameQueriesInFlight(), KvNetMonitor::kMaxNameQueries);
    // The queries travel to the server on their own time, so their arrival is awaited. The second
    // marker then gives a surplus query the chance to show up before the exact count.
    ASSERT_TRUE(faulty.chat().waitForFrames(16, KvNetMonitor::kMaxNameQueries, 3000));
    EXPECT_TRUE(sendMarkerAndWait());
    EXPECT_EQ(faulty.chat().frameCount(16), KvNetMonitor::kMaxNameQueries);
    EXPECT_EQ(queriesFor(5), 1u);
    EXPECT_TRUE(monitor->NetGetUserIsLogin());
}

TEST_F(HostileChat, AFrameOverTheCeilingIsSkippedAndTheStreamGoesOn) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(faulty.chatOversizedFrame(60000, 60000));
    EXPECT_TRUE(sendMarkerAndWait());
    // Only the marker was shown. The next two checks rule out that the oversized frame was parked
    // as waiting or led to a name query.
    EXPECT_EQ(listener.newChats, 1);
    EXPECT_EQ(KvChatList::instance()->waitingCount(), 0u);
    EXPECT_EQ(faulty.chat().frameCount(16), 0u);
    EXPECT_TRUE(monitor->NetGetUserIsLogin());
}

TEST_F(HostileChat, RefusedFramesStayBoundedAndALogoutOrANewLoginLetsThemGo) {
    // Nobody is logged in yet, so each of these is refused. 200 exceeds the limit, as the exact
    // comparison below requires.
    for (int i = 0; i < 200; ++i)
        connection->sendDataBuffer(KvNetDataWriter::getPooledWriter(6));
    EXPECT_EQ(connection->getRefusedQueue().size(), KvNetConnection::kMaxRefused);
    monitor->disConnect(); // the logout road
    EXPECT_EQ(connection->getRefusedQueue().size(), 0u);
    // Fills the queue again, so that this time the login has to empty it and not the logout.
    for (int i = 0; i < 3; ++i)
        connection->sendDataBuffer(KvNetDataWriter::getPooledWriter(6));
    ASSERT_TRUE(login());
    EXPECT_EQ(connection->getRefusedQueue().size(), 0u);
    // The refused frames were dropped and not sent late. The test clock stands still here, so no
    // heartbeat adds to the count.
    EXPECT_EQ(faulty.chat().frameCount(6), 0u);
}

// Atomic because the handler runs on the receiving thread while the test thread reads the count.
std::atomic<int> g_signals{0};
void countSignal(int) {
    ++g_signals;
}

TEST(NetReceiveLoop, AnInterruptedReceiveIsRetriedNotTakenForAClose) {
    struct sigaction action {};
    struct sigaction previous {};
    // A real handler is needed: an ignored signal would not interrupt the receive.
    action.sa_handler = countSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: the blocked receive returns EINTR
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    std::vector<unsigned short> commands;
    std::thread receiver([&] {
        KvNetConnection::receiveFrames(
            fds[0],
            [&](KvNetDataReader* reader) {
                commands.push_back(reader->getCommand());
                reader->release();
            },
            nullptr);
    });
    // Signals land while the loop waits for its first frame.
    for (int i = 0; i < 30; ++i) {
        // Aimed at the receiving thread; a signal to the whole process could be delivered to
        // another one and interrupt nothing.
        pthread_kill(receiver.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Written only after the signals. A loop that took an interruption for a close would be gone
    // by now and the list of commands empty.
    std::vector<unsigned char> frame = ChatServer::frame(16, {1, 0, 0, 0, 0, 0});
    ASSERT_EQ(write(fds[1], frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    // Ends the stream behind the frame, which lets the receive loop return and the join below
    // finish.
    shutdown(fds[1], SHUT_WR);
    // The commands are read only after the join, so the vector needs no lock.
    receiver.join();
    close(fds[0]);
    close(fds[1]);
    // Puts the earlier signal handling back for the tests that follow in this process.
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_GT(g_signals.load(), 0);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], 16);
}

} // namespace
