// The chat monitor against the chat-server stand-in: configuration, login, exact client frames,
// heartbeats and the 60-second rule under the test clock, chat lines and nicknames, black-listed
// senders, pushes and marquee notices, retries, reconnects and malformed frames.
#include "ChatServer.h"
#include "GameServer.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "frame/KvJsonParser.h"
#include "frame/net/HttpTestWait.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetMonitor.h"
#include "frame/net/NetTestSupport.h"
#include "frame/net/PostInfo.h"
#include "home/KvMarquee.h"
#include "home/Marquee.h"
#include "item/KvTributePanel.h"
#include "item/KvTributeScene.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoList.h"
#include "model/GeneralInfo.h"
#include "model/KvChatDelegate.h"
#include "model/KvChatList.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "model/UserData.h"
#include "support/TempFolder.h"
#include "ui/KvMessageTip.h"

#include "engine/Array.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Korvane;
using namespace Korvane::nettest;
using devserver::ChatFrame;
using devserver::ChatServer;

namespace {

const int kUid = 77;

// Stands in for the chat screen. net keeps each up or down report in order, so a test can look at
// the last one or, after clearing it, see that none came.
struct ChatListener : KvChatDelegate {
    void onHaveNewChat() override { ++newChats; }
    void onChatNet(bool up) override { net.push_back(up); }
    int newChats = 0;
    std::vector<bool> net;
};

class NetMonitorTest : public ::testing::Test {
protected:
    KvTest::TempFolder folder{"kvnetmonitor"};
    void SetUp() override {
        // Chat history and the configuration database copy go to a folder of this test's own.
        ASSERT_FALSE(folder.path().empty());
        eng::FileUtils* files = eng::FileUtils::instance();
        files->reset();
        files->setAssetsRoot(KV_BINARY_DIR "/assets");
        files->setSearchPaths({"iphone"});
        files->setWritablePath(folder.path());
        ASSERT_TRUE(server.start());
        // From here on time moves only when a test steps or advances it, which makes the heartbeat
        // and silence limits exact.
        eng::Clock::installTestClock(1000, 1700000000);
        monitor = KvNetMonitor::sharedNetMonitor();
        connection = KvNetConnection::sharedConnection();
        // The uid goes into the login frame, so it has to be set before a test logs in. VIP money
        // starts at 0 because the top-up tests wait for it to change.
        UserData::instance()->setUid(kUid);
        UserData::instance()->setVipMoney(0);
        UserData::instance()->setUnionId(0);
        KvChatList::instance()->clearList();
        KvChatList::instance()->listener = &listener;
        KvMarquee::instance()->clearData();
    }
    // The link is closed and one frame run while the listener is still registered, so a late
    // report finds a living object. The listener belongs to the fixture and the chat list outlives
    // it, hence the null before the fixture goes. The server stops last.
    void TearDown() override {
        monitor->disConnect();
        connection->disconnectInitiative();
        frame();
        KvChatList::instance()->listener = nullptr;
        eng::Clock::uninstallTestClock();
        server.stop();
    }
    // The port is sent as a string, like the other values. The key is pasted in unescaped, so it
    // must hold no quotes or backslashes.
    std::string configReply(const std::string& key, int port) {
        return "{\"state\":\"1\",\"chat|getchatconfig\":{\"info\":{\"key\":\"" + key +
               "\",\"server\":\"127.0.0.1\",\"port\":\"" + std::to_string(port) + "\"}}}";
    }
    // Hands the monitor a finished reply to command 257 directly, without the request channel. The
    // failure test passes ServerError with a message key in place of the JSON.
    void answerConfig(const std::string& reply, int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = 257;
        info->status = status;
        info->reply = reply;
        monitor->onHttpPostBack(info);
    }
    bool loggedIn() {
        return pumpUntil(connection, [&] { return monitor->NetGetUserIsLogin(); });
    }
    // Configuration first, login second: the reply names the server, the monitor connects by
    // itself, and loggedIn() runs frames until the login is answered. False means that it did not
    // come in time.
    bool login(const std::string& key = "k1") {
        answerConfig(configReply(key, server.port()));
        return loggedIn();
    }
    // One tick of the monitor's one-second timer after the clock moved on by seconds, the tick's own
    // second included (a step moves the clock by its dt).
    void tickAfter(double seconds) {
        // tickAfter(6) moves the clock by 5 and then steps 1, so the monitor gets one tick for the
        // whole gap, not six. Values below 1 would turn the clock back.
        eng::Clock::advance(seconds - 1);
        eng::Director::instance()->step(1.0f);
    }
    static std::vector<KvChat> linesFrom(int sender) {
        std::vector<KvChat> out;
        for (const KvChat& line : KvChatList::instance()->getChatList(1))
            if (line.sayerId == sender) out.push_back(line);
        return out;
    }
    static eng::Array* records(const std::vector<std::pair<int, std::string>>& players) {
        eng::Array* list = eng::Array::create();
        for (const auto& p : players) {
            FriendInfo* info = FriendInfo::create();
            info->uid = p.first;
            info->name = p.second;
            list->addObject(info);
        }
        return list;
    }
    // Searches from the newest frame back and returns all its bytes, the four header bytes
    // included. Without such a frame the result is empty, so check the size before indexing.
    std::vector<unsigned char> lastFrame(unsigned char command) {
        std::vector<ChatFrame> frames = server.frames();
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->command == command) return it->bytes;
        return {};
    }

    ChatServer server;
    KvNetMonitor* monitor = nullptr;
    KvNetConnection* connection = nullptr;
    ChatListener listener;
};

} // namespace

TEST_F(NetMonitorTest, ConfigurationConnectsAndLogsInWithExactFrame) {
    ASSERT_TRUE(login("k1"));
    EXPECT_EQ(monitor->getRetryBudget(), 0);
    EXPECT_TRUE(monitor->isTickRunning());
    ASSERT_FALSE(listener.net.empty());
    EXPECT_TRUE(listener.net.back());
    // Total length 12 in two bytes, low byte first, then 3, the command 4, the uid in four bytes,
    // the key length in two and the key: 4 + 4 + 2 + 2 = 12.
    std::vector<unsigned char> expected = {12, 0, 3, 4, 77, 0, 0, 0, 2, 0, 'k', '1'};
    EXPECT_EQ(lastFrame(4), expected);
}

TEST_F(NetMonitorTest, LoginKeyIsCutTo39Bytes) {
    std::string key(60, 'q');
    server.setLoginKey(key.substr(0, 39));
    ASSERT_TRUE(login(key));
    std::vector<unsigned char> frame = lastFrame(4);
    ASSERT_EQ(frame.size(), 4u + 4 + 2 + 39);
    EXPECT_EQ(frame[8], 39);
}

TEST_F(NetMonitorTest, ChatLineAndNicknameQueryHaveExactBytes) {
    ASSERT_TRUE(login());
    monitor->onChat("hi", 1);
    // Four different bytes show the order: 0x01020304 must go out as 4, 3, 2, 1.
    monitor->onChatUser(0x01020304);
    ASSERT_TRUE(server.waitForFrames(16, 1, 3000));
    ASSERT_TRUE(server.waitForFrames(8, 1, 3000));
    std::vector<unsigned char> chat = {18, 0, 3, 8, 77, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 'h', 'i'};
    std::vector<unsigned char> nick = {8, 0, 3, 16, 4, 3, 2, 1};
    EXPECT_EQ(lastFrame(8), chat);
    EXPECT_EQ(lastFrame(16), nick);

    // 300 characters are cut to 255. The text starts at byte 16, so the frame has 271 bytes, and
    // the length is put together from bytes 14 and 15.
    monitor->onChat(std::string(300, 'x').c_str(), 999);
    ASSERT_TRUE(server.waitForFrames(8, 2, 3000));
    std::vector<unsigned char> longLine = lastFrame(8);
    ASSERT_EQ(longLine.size(), 16u + 255);
    EXPECT_EQ(longLine[14] | (longLine[15] << 8), 255);
}

TEST_F(NetMonitorTest, Notice264CountsAsLoginAndSendsAHeartbeat) {
    server.setLoginReply(ChatServer::LoginReply::Notice264);
    ASSERT_TRUE(login());
    // Command 6 is the heartbeat. No tick is forced before this, so the heartbeat has to follow
    // from the notice.
    EXPECT_TRUE(server.waitForFrames(6, 1, 3000));
}

TEST_F(NetMonitorTest, HeartbeatAfterFiveSecondsAndCloseAfterSixtySilent) {
    ASSERT_TRUE(login());
    server.clearFrames();
    tickAfter(5);
    // A heartbeat sent too early needs some frames to go out and be counted; without them the zero
    // below would prove little.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(server.frameCount(6), 0u);
    // At five seconds the gap is not yet long enough; the tick one second later sends.
    tickAfter(1);
    EXPECT_TRUE(server.waitForFrames(6, 1, 3000));
    long long stamped = monitor->getLastHeartbeat();
    EXPECT_EQ(stamped, eng::Clock::unixTime());

    // A paused app: the first tick after more than a minute closes the link, without a report.
    listener.net.clear();
    // One tick finds more than sixty seconds gone and closes the link within that step: no frame
    // runs before the two checks.
    tickAfter(61);
    EXPECT_FALSE(monitor->NetGetUserIsLogin());
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Closed);
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_TRUE(listener.net.empty());
    EXPECT_TRUE(server.waitForOpenClients(0, 3000));

    // The foreground path fetches the configuration again, which reconnects.
    ASSERT_TRUE(login());
    EXPECT_EQ(server.connectionCount(), 2u);
}

TEST_F(NetMonitorTest, StalledServerGetsHeartbeatsOnlyOnceLoggedIn) {
    server.setStalled(true);
    answerConfig(configReply("k1", server.port()));
    ASSERT_TRUE(pumpUntil(connection, [&] { return server.frameCount(4) == 1; }));
    // Six seconds were enough for a heartbeat in the test above. Here the login frame was received
    // but not answered, so none may go out.
    tickAfter(6);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(server.frameCount(6), 0u);
    EXPECT_FALSE(monitor->NetGetUserIsLogin());
}

TEST_F(NetMonitorTest, DroppedConnectionTellsTheChatAndReconnects) {
    ASSERT_TRUE(login());
    listener.net.clear();
    server.dropClient();
    ASSERT_TRUE(pumpUntil(connection, [&] { return !listener.net.empty(); }));
    EXPECT_FALSE(listener.net.back());
    EXPECT_FALSE(monitor->NetGetUserIsLogin());
    EXPECT_FALSE(monitor->isTickRunning());
    ASSERT_TRUE(login());
    EXPECT_TRUE(listener.net.back());
}

TEST_F(NetMonitorTest, FailedConfigurationOrMissingMemberKeepsChatDown) {
    answerConfig("report_msg_4", PostInfo::ServerError);
    ASSERT_EQ(listener.net.size(), 1u);
    EXPECT_FALSE(listener.net[0]);
    answerConfig("{\"state\":\"1\",\"chat|getchatconfig\":{}}");
    answerConfig(
        "{\"state\":\"1\",\"chat|getchatconfig\":{\"info\":{\"server\":\"127.0.0.1\",\"port\":\"0\"}}}");
    EXPECT_EQ(listener.net.size(), 3u);
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(NetMonitorTest, FiveRetriesThenSilence) {
    // Starting and stopping a server yields a port where nobody listens any more, so the connects
    // fail.
    ChatServer closed;
    ASSERT_TRUE(closed.start());
    int port = closed.port();
    closed.stop();
    answerConfig(configReply("k1", port));
    // A spent budget alone does not show that the last try has ended, so the wait also asks for
    // the failed state in both getState() and getSeenState().
    ASSERT_TRUE(pumpUntil(connection, [&] {
        return monitor->getRetryBudget() == 0 &&
               connection->getState() == KvNetConnection::State::ConnectFailed &&
               connection->getSeenState() == KvNetConnection::State::ConnectFailed;
    }));
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_EQ(connection->getState(), KvNetConnection::State::ConnectFailed);
    EXPECT_FALSE(monitor->NetGetUserIsLogin());
}

TEST_F(NetMonitorTest, LineFromUnnamedSenderWaitsForItsNickname) {
    server.setNickname(500, "Ann");
    ASSERT_TRUE(login());
    ASSERT_TRUE(server.sendChat(500, 1, "hello"));
    // The frame that takes the line in asks for the name; its answer can only come in a later frame.
    ASSERT_TRUE(pumpUntil(connection, [&] { return KvChatList::instance()->waitingCount() == 1; }));
    EXPECT_TRUE(linesFrom(500).empty());
    ASSERT_TRUE(pumpUntil(connection, [&] { return !linesFrom(500).empty(); }));
    EXPECT_EQ(server.frameCount(16), 1u);
    std::vector<KvChat> lines = linesFrom(500);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].sayerName, "Ann");
    EXPECT_EQ(lines[0].text, "hello");
    EXPECT_EQ(KvChatList::instance()->waitingCount(), 0u);
    ASSERT_NE(KvChatList::instance()->getChatUserName(500), nullptr);

    // Once the name is known, lines show at once and no query goes out.
    ASSERT_TRUE(server.sendChat(500, 1, "again"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return linesFrom(500).size() == 2; }));
    EXPECT_EQ(server.frameCount(16), 1u);
}

TEST_F(NetMonitorTest, LineFromBlackListedSenderIsNeverShown) {
    FriendInfoList* friends = FriendInfoList::instance();
    friends->clearData();
    ASSERT_FALSE(friends->isBlack(620)); // never loaded
    friends->mergeBlackList(records({{620, "Eve"}}));
    ASSERT_TRUE(friends->isBlack(620));
    server.setNickname(520, "Ann");
    // Eve has a name on the server too, so her line can be shown once she is off the list.
    server.setNickname(620, "Eve");
    ASSERT_TRUE(login());
    // The lines arrive in order, so once the second shows the first has been dealt with.
    ASSERT_TRUE(server.sendChat(620, 1, "spam"));
    ASSERT_TRUE(server.sendChat(520, 1, "hello"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return !linesFrom(520).empty(); }));
    EXPECT_TRUE(linesFrom(620).empty());
    EXPECT_EQ(KvChatList::instance()->waitingCount(), 0u);
    // No name is asked for the black-listed sender.
    EXPECT_EQ(server.frameCount(16), 1u);
    // 520 is 2 * 256 + 8, so the uid bytes are 8, 2, 0, 0: the one query was for Ann and not for
    // 620.
    EXPECT_EQ(lastFrame(16), (std::vector<unsigned char>{8, 0, 3, 16, 520 & 0xFF, 520 >> 8, 0, 0}));

    // A later reply merges by uid, keeping the old record; an empty one empties the list.
    friends->mergeBlackList(records({{630, "Max"}, {620, "Eve2"}}));
    ASSERT_EQ(friends->blackList()->count(), 2u);
    EXPECT_EQ(static_cast<FriendInfo*>(friends->blackList()->objectAtIndex(0))->name, "Eve");
    EXPECT_TRUE(friends->isBlack(630));
    friends->mergeBlackList(records({}));
    EXPECT_FALSE(friends->isBlack(620));
    EXPECT_FALSE(friends->isBlack(630));

    // Off the list, the sender is shown again.
    ASSERT_TRUE(server.sendChat(620, 1, "back"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return !linesFrom(620).empty(); }));
    EXPECT_EQ(linesFrom(620).back().text, "back");
}

TEST_F(NetMonitorTest, RecruitedGeneralNoticeShowsTheNameInItsQualityColour) {
    std::string key;
    std::vector<std::string> args;
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {
        {"1", "<c=232,000,000>[关羽]</c>"}, // quality 5
        {"4", "<c=028,176,004>[廖化]</c>"}, // quality 2
        {"99", "<c=000,000,000>[]</c>"},    // no such general: an empty row
    };
    for (const Case& c : cases) {
        // The notice comes back in key and args. Both are reused from case to case, so marqueeText
        // must replace the old args: left-over entries would break the comparison with two
        // strings.
        ASSERT_TRUE(monitor->marqueeText(2, 13, std::string("Ann:") + c.id, {"Ann", c.id}, key, args))
            << c.id;
        EXPECT_EQ(key, "marquee_17");
        EXPECT_EQ(args, (std::vector<std::string>{"Ann", c.name})) << c.id;
    }
    // The colour becomes three decimal numbers of three digits in the notice: 0xFF7200 is
    // 255,114,000, as in the text at the end of this test. Qualities outside the known range give
    // 0, here 7 and -1.
    EXPECT_EQ(GeneralInfo::qualityColor(6), 0xFF7200);
    EXPECT_EQ(GeneralInfo::qualityColor(7), 0);
    EXPECT_EQ(GeneralInfo::qualityColor(-1), 0);

    ASSERT_TRUE(login());
    // Push 6 is a marquee notice: group 2, kind 13, then data split at the colon, here the player
    // and general 3.
    ASSERT_TRUE(server.sendPush("6|2|13|Ann:3"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return KvMarquee::instance()->queueLength() == 1; }));
    EXPECT_EQ(KvMarquee::instance()->front()->text, "Ann招募了名将<c=255,114,000>[诸葛亮]</c>！");
}

TEST_F(NetMonitorTest, TopUpPushForThisPlayerOnly) {
    // Puts 50 of resource 5002 in the depot, which getMoney() reads back, so the 300 must lead to
    // 350.
    ResourceListModel::instance()->updateRes(KvJsonParser::readJsonObject(
        "{\"depot|getdepotinfo\":{\"max_depot\":\"9\",\"info\":[{\"r_id\":\"5002\",\"num\":\"50\"}]}}"));
    int money = ResourceListModel::instance()->getMoney();
    ASSERT_EQ(money, 50);
    eng::Director::instance()->runWithScene(eng::Scene::create());
    ASSERT_TRUE(login());
    // The push for uid 99 goes first. Had it been taken too, the money would be 650 and the VIP
    // money 60 after the extra frames.
    ASSERT_TRUE(server.sendPush("2|99:300:30"));
    ASSERT_TRUE(server.sendPush("2|77:300:30"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return UserData::instance()->getVipMoney() != 0; }));
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(UserData::instance()->getVipMoney(), 30);
    EXPECT_EQ(ResourceListModel::instance()->getMoney(), money + 300);
    EXPECT_EQ(UserData::instance()->getVipLv(), 1);
    ASSERT_NE(KvMessageTip::sharedTip(), nullptr);
    EXPECT_EQ(KvMessageTip::sharedTip()->getLabel()->getString(), "充值成功,得到300金币！");
    eng::Director::instance()->reset();
}

TEST_F(NetMonitorTest, TributeShipPushReachesThePanelOnlyWhileTheTributeSceneRuns) {
    auto shipAtSea = [](int uid) {
        for (const ShipModel* ship : ShipModelList::instance()->ships())
            if (ship->id == uid) return true;
        return false;
    };
    // Entered, the scene asks for the bag and its sea: a game stand-in answers them, empty.
    devserver::GameServer game;
    ASSERT_TRUE(game.start());
    // Every request gets a reply without ships, so a ship found later can only come from a push.
    game.setHandler(
        [](const devserver::GameRequest&) { return devserver::GameReply::json("{\"state\":\"1\"}"); });
    SetFile::instance()->domin = game.host();
    ShipModelList::instance()->clearData();
    KvTributeScene* tribute = KvTributeScene::scene();
    eng::Director::instance()->runWithScene(tribute);
    ASSERT_TRUE(login());
    // Running with its sea panel: the push reaches it (the battle's panel-less state drops pushes,
    // the item folder's scene test shows that).
    ASSERT_TRUE(server.sendPush("1|502:1:0"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return shipAtSea(502); }));
    KvTributePanel* panel = KvTributePanel::current();
    ASSERT_NE(panel, nullptr);
    // The push 1|502:1:0 names ship 502 and place 1, and place 1 is the first button, index 0.
    const ShipModel* carried = panel->shipOf(panel->shipButtons()[0]);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->id, 502);
    EXPECT_EQ(carried->placed, 1);

    // Another scene runs: the tribute panel is not told.
    eng::Director::instance()->replaceScene(eng::Scene::create());
    frame();
    ASSERT_FALSE(KvTributeScene::IsMyRun());
    ASSERT_TRUE(server.sendPush("1|503:1:0"));
    // A marker behind the ship push: once its 1 of VIP money has arrived, the push for 503 has
    // been handled and must have left no ship.
    ASSERT_TRUE(server.sendPush("2|77:0:1"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return UserData::instance()->getVipMoney() == 1; }));
    EXPECT_FALSE(shipAtSea(503));

    EXPECT_TRUE(pumpUntil(connection,
                          [] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; }));
    game.stop();
    KvTributeScene::releasescene();
    ShipModelList::instance()->clearData();
    eng::Director::instance()->reset();
}

TEST_F(NetMonitorTest, MalformedFramesAndPushesFromTheServerAreDropped) {
    ASSERT_TRUE(login());
    // Five bytes of data, where a chat line needs twelve before its text: four for the sender, six
    // more, and two for the length. The next frame is long enough but claims 200 bytes of text and
    // brings one.
    std::vector<unsigned char> shortChat = ChatServer::frame(8, {0, 0, 0, 0, 1});
    std::vector<unsigned char> overlong = ChatServer::frame(8, {5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 200, 0, 'a'});
    ASSERT_TRUE(server.sendRaw(shortChat));
    ASSERT_TRUE(server.sendRaw(overlong));
    ASSERT_TRUE(server.sendFrame(16, {9, 0}));
    ASSERT_TRUE(server.sendFrame(0x42, {1, 2, 3}));
    // Among them are a top-up without its last piece, one whose amount is no number, a push whose
    // type is no number, a notice without data, and text made of format marks, which must be
    // handled as plain data and never as a format pattern.
    for (const char* push : {"2|77:300", "2|77:%s%n:30", "x|y", "6|2|6", "4|1", "%n%n%n%s"})
        ASSERT_TRUE(server.sendPush(push));
    // Frames are handled in the order sent, so seeing this line means the bad ones are done with.
    // It also shows that the link survived them.
    ASSERT_TRUE(server.sendChat(kUid, 1, "still here"));
    ASSERT_TRUE(pumpUntil(connection, [&] {
        std::vector<KvChat> mine = linesFrom(kUid);
        return !mine.empty() && mine.back().text == "still here";
    }));
    EXPECT_EQ(UserData::instance()->getVipMoney(), 0);
    EXPECT_EQ(KvMarquee::instance()->queueLength(), 0u);
    EXPECT_EQ(connection->getState(), KvNetConnection::State::Running);
    EXPECT_TRUE(monitor->NetGetUserIsLogin());
}

TEST_F(NetMonitorTest, UnionNoticeOnlyForThePlayersUnion) {
    UserData::instance()->setUnionId(12);
    std::string key;
    std::vector<std::string> args;
    // This notice starts with a union id. Only 12 matches the player's union, and of the three
    // pieces just the name is left as an argument.
    EXPECT_FALSE(monitor->marqueeText(1, 2, "13:x:Ann", {"13", "x", "Ann"}, key, args));
    ASSERT_TRUE(monitor->marqueeText(1, 2, "12:x:Ann", {"12", "x", "Ann"}, key, args));
    EXPECT_EQ(key, "marquee_2");
    EXPECT_EQ(args, (std::vector<std::string>{"Ann"}));
    // A kind without a text shows an empty notice; a group without texts shows nothing.
    ASSERT_TRUE(monitor->marqueeText(2, 99, "a", {"a"}, key, args));
    EXPECT_TRUE(key.empty());
    EXPECT_FALSE(monitor->marqueeText(3, 2, "a", {"a"}, key, args));
    // This kind takes the whole data as one argument, Bob:1 unsplit, so it needs the raw text that
    // marqueeText gets beside the pieces.
    ASSERT_TRUE(monitor->marqueeText(3, 24, "Bob:1", {"Bob", "1"}, key, args));
    EXPECT_EQ(key, "marquee_28");
    EXPECT_EQ(args, (std::vector<std::string>{"Bob:1"}));
    // Data without the pieces the text needs is dropped.
    EXPECT_FALSE(monitor->marqueeText(2, 6, "Ann:1", {"Ann", "1"}, key, args));
}

TEST_F(NetMonitorTest, MarqueePushQueuesANoticeAndFilesItInTheSystemTab) {
    // The banner is shown over the running scene.
    eng::Director::instance()->runWithScene(eng::Scene::create());
    ASSERT_TRUE(login());
    ASSERT_TRUE(server.sendPush("6|2|1|Ann:Bob"));
    ASSERT_TRUE(pumpUntil(connection, [&] { return KvMarquee::instance()->queueLength() == 1; }));
    EXPECT_TRUE(KvMarquee::instance()->isVisible());
    const std::string text = "Ann在竞技场中击败了Bob！";
    EXPECT_EQ(KvMarquee::instance()->front()->text, text);
    EXPECT_EQ(KvMarquee::instance()->front()->passes, 3);
    std::vector<KvChat> system = KvChatList::instance()->getChatList(4);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.back().text, text);
    EXPECT_EQ(system.back().type, 4);
}

// The whole road: command 257 over the request channel to the game-server stand-in, whose reply names
// the chat-server stand-in.
TEST_F(NetMonitorTest, ChatConfigurationComesOverTheRequestChannel) {
    eng::Director::instance()->runWithScene(eng::Scene::create());
    devserver::GameServer game;
    ASSERT_TRUE(game.start());
    SetFile::instance()->domin = game.host();
    UserData::instance()->setSessId("s1");
    game.reply("chat/getChatConfig", devserver::GameReply::json(configReply("k1", server.port())));
    // Drops requests queued by earlier tests; otherwise requestCount() below could be more than 1.
    KvHttpPost1::instance()->clearPostList();
    ASSERT_FALSE(monitor->NetGetUserIsLogin());
    monitor->getChatConfig();
    ASSERT_TRUE(loggedIn());
    ASSERT_EQ(game.requestCount(), 1u);
    EXPECT_EQ(game.requests()[0].route, "chat/getChatConfig");
    EXPECT_EQ(KvChatList::instance()->getChatSev().key, "k1");
    EXPECT_EQ(KvChatList::instance()->getChatSev().port, server.port());
    ASSERT_TRUE(pumpUntil(connection,
                          [] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; }));
    closeKeptConnections();
    game.stop();
    eng::Director::instance()->reset();
}
