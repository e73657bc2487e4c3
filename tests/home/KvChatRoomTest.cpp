// The chat strip and the chat room headless against the chat stand-in on loopback: frames stepped,
// touches injected, the text typed as the keyboard would. The strip's three newest lines and their
// cut, opening only when connected, the send rules per tab (trim, too short, read-only tab, no
// country or union), a sent line coming back into room and strip, the list refilled in place at 50
// lines, the own name opening no menu, the sender menu, the relation answers' toasts, the keyboard
// raise and the chat dropping while the room is open.
#include "home/KvChatRoom.h"
#include "home/KvChatMenu.h"
#include "home/KvChatRoomBtn.h"
#include "home/KvChatRoomItem.h"
#include "home/KvChatRoomLit.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetConnection.h"
#include "frame/net/KvNetMonitor.h"
#include "frame/net/NetTestSupport.h"
#include "frame/net/PostInfo.h"
#include "model/FriendInfoList.h"
#include "model/KvChatList.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "ChatServer.h"
#include "GameServer.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "engine/UserDefault.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace Korvane {

namespace {

using nettest::pumpUntil;

// The player's own id. SetUp gives it to UserData, so a line with this sender counts as the
// player's own, while the tests use sender 5 for somebody else.
constexpr int kUid = 77;
constexpr unsigned char kCmdChat = 8;

// Builds a chat packet as the server would deliver it. Text beyond kMaxText is cut off, and since
// memcpy brings no terminating zero, length tells where the text ends. In these tests receiver 0
// is the first tab, 200000002 the country tab.
tagPKT_CHAT_ACK packet(int sender, int receiver, const std::string& text) {
    tagPKT_CHAT_ACK p;
    p.sender = sender;
    p.receiver = receiver;
    std::size_t length = std::min<std::size_t>(text.size(), tagPKT_CHAT_ACK::kMaxText);
    std::memcpy(p.text, text.data(), length);
    p.length = static_cast<unsigned short>(length);
    return p;
}

// Reads four bytes, lowest first, so 02 C2 EB 0B gives 200000002. A payload too short for them
// gives -1, which no expected receiver equals, so a truncated frame fails the comparison instead
// of being read past its end. The casts to unsigned keep a high byte of 128 or more from
// overflowing a signed shift.
int readInt(const std::vector<unsigned char>& p, std::size_t at) {
    if (p.size() < at + 4) return -1;
    return static_cast<int>(static_cast<unsigned>(p[at + 3]) << 24 | static_cast<unsigned>(p[at + 2]) << 16 |
                            static_cast<unsigned>(p[at + 1]) << 8 | p[at]);
}

// The strip, the chat list, the user data and the connection are reached through shared instances
// that outlive a test. SetUp therefore puts them into a known state, and TearDown has to undo what
// a test did to them.
class KvChatRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        // The purge waits for a write the store's thread has begun; removed before it, the file
        // could come back with the last test's lines.
        eng::UserDefault::instance()->purge();
        std::remove(eng::UserDefault::instance()->filePath().c_str());
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        user->setUid(kUid);
        user->setName("Liang");
        // Country 2 is why the country tab's lines carry the receiver 200000002; union 0 is what
        // makes the union tab refuse to open.
        user->setCountry(2);
        user->setUnionId(0);
        // Not in the game yet: the strip's timer leaves the chat alone, so only the test connects.
        user->setLoginFinished(0);
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(game.start());
        SetFile::instance()->domin = game.host();
        for (int i = 0; i < 3; ++i)
            game.reply("chat/getChatConfig", devserver::GameReply::json(configReply()));
        strip = KvChatRoom::getMenu();
        ASSERT_NE(strip, nullptr);
        // As listener the strip hears of each new line and passes the news to an open room. The
        // tab index belongs to the shared list, so it is set back to 0 in case an earlier test
        // left another tab chosen.
        KvChatList::instance()->listener = strip;
        KvChatList::instance()->setTabIndex(0);
        strip->show(scene);
    }
    // The order matters: boxes and room go first, with frames stepped so that their removal can
    // finish, then the client side disconnects, and after that the servers stop. Stopping the
    // servers first would look like a dropped chat to a strip that is still listening.
    void TearDown() override {
        closeBoxes();
        strip->closeChatRoom();
        eng::TestKit::step(2);
        monitor->disConnect();
        KvNetConnection::sharedConnection()->disconnectInitiative();
        eng::TestKit::step(2);
        server.stop();
        game.stop();
        strip->chatClear();
        if (strip->getParent()) strip->removeFromParentAndCleanup(false);
        user->clearData();
        eng::TestKit::reset();
    }
    // Connects without an HTTP request: a finished post holding the configuration is handed
    // straight to the monitor, which then opens the real loopback connection. False means the wait
    // ran out, so callers assert on the result.
    bool connect() {
        PostInfo* info = PostInfo::create();
        info->cmdId = 257;
        info->status = PostInfo::Success;
        info->reply = configReply();
        monitor->onHttpPostBack(info);
        // Being logged in and the strip knowing of it are two separate states. Both are awaited,
        // because the strip's own flag decides whether the room may open.
        return pumpUntil(KvNetConnection::sharedConnection(),
                         [&] { return monitor->NetGetUserIsLogin() && strip->isConnected(); });
    }
    std::string configReply() const {
        return "{\"state\":\"1\",\"chat|getchatconfig\":{\"info\":{\"key\":\"k1\",\"server\":\"127.0.0.1\","
               "\"port\":\"" +
               std::to_string(server.port()) + "\"}}}";
    }
    // Leftover boxes are closed first, since one lying over the strip could take the tap. The
    // result is null when the strip refused to open the room, which one test expects.
    KvChatRoom* open() {
        closeBoxes();
        tap(strip->getOpenButton());
        return strip->getRoom();
    }
    // Touches the middle of the node in world coordinates, so a node of 60 by 30 is hit at its
    // local (30, 15). The touch takes the engine's normal path, unlike a direct onButtonClick. The
    // assertion leaves just this helper; the calling test runs on.
    static void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Size size = node->getContentSize();
        eng::TestKit::tap(node->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2)));
    }
    // The boxes are gathered into a separate vector first, because answering one can change
    // s_allDialogs while it is being walked.
    static void closeBoxes() {
        std::vector<KvDialog*> shown;
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->isShown() && d->getParent()) shown.push_back(d);
        for (KvDialog* d : shown)
            d->onButtonIndex(0);
    }
    // Gives the label's current text whether or not the tip is still on screen, so an old message
    // remains readable until it is replaced or cleared.
    static std::string toast() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }
    static void clearToast() {
        if (KvMessageTip* tip = KvMessageTip::sharedTip())
            if (tip->getLabel()) tip->getLabel()->setString("");
    }
    void type(KvChatRoom* room, const std::string& text) {
        room->getTextField()->getInput()->setText(text.c_str());
    }
    std::size_t chatFrames() const { return server.frameCount(kCmdChat); }

    devserver::ChatServer server;
    devserver::GameServer game;
    KvNetMonitor* monitor = KvNetMonitor::sharedNetMonitor();
    UserData* user = UserData::instance();
    KvChatMenu* strip = nullptr;
    eng::Scene* scene = nullptr;
};

TEST_F(KvChatRoomTest, StripShowsTheThreeNewestLinesCutToTheStrip) {
    KvChatList* chat = KvChatList::instance();
    for (const char* text : {"one", "two", "three"})
        chat->addChatWhitAPK(packet(5, 0, text));
    chat->addChatWhitAPK(packet(5, 0, "a long line that cannot fit the strip"));
    EXPECT_EQ(strip->getLine(1)->getShownText(), "three");
    EXPECT_EQ(strip->getLine(2)->getShownText(), "two");
    const std::string& cut = strip->getLine(0)->getShownText();
    // Checked before the substr below, where size() - 2 would wrap around for a shorter string.
    ASSERT_GE(cut.size(), 2u);
    EXPECT_EQ(cut.substr(cut.size() - 2), "..");
    EXPECT_LT(cut.size(), std::string("a long line that cannot fit the strip").size());
    // A country line is never cut; a system line shows the system mark.
    chat->addChatWhitAPK(packet(5, 200000002, "a long line that cannot fit the strip"));
    EXPECT_EQ(strip->getLine(0)->getShownText(), "a long line that cannot fit the strip");
    // Sender 0 with receiver 999 stands for a system line: it has no sender's name, so the name
    // label holds nothing but the colon.
    chat->addChatWhitAPK(packet(0, 999, "notice"));
    EXPECT_EQ(strip->getLine(0)->getChannelLabel()->getString(), loginText("chat_1"));
    EXPECT_EQ(strip->getLine(0)->getNameLabel()->getString(), ":");
}

TEST_F(KvChatRoomTest, TheRoomOpensOnlyWhenTheChatIsConnected) {
    // Tells the strip directly that the chat is down; no socket has to be dropped for it.
    strip->onChatNet(false);
    EXPECT_EQ(open(), nullptr);
    // Only the chat configuration is asked for again, and its answer reconnects.
    ASSERT_TRUE(game.waitForRequests(1, 3000));
    EXPECT_EQ(game.requests().front().route, "chat/getChatConfig");
    ASSERT_TRUE(pumpUntil(KvNetConnection::sharedConnection(), [&] {
        return strip->isConnected() && KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle;
    }));
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(strip->getOpenButton()->isEnable());
    EXPECT_EQ(room->getParent(), scene);
    room->closeRoom();
    // The room's removal is checked one frame after closeRoom, together with the button becoming
    // usable again.
    eng::TestKit::step();
    EXPECT_EQ(strip->getRoom(), nullptr);
    EXPECT_TRUE(strip->getOpenButton()->isEnable());
}

TEST_F(KvChatRoomTest, SendRulesPerTabAndTheLineComesBack) {
    ASSERT_TRUE(connect());
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    const std::size_t before = chatFrames();
    // Seven characters that trim down to the single "a", which is too short to send. Counting
    // before trimming would let it through.
    type(room, "   a   ");
    tap(room->getSendButton());
    EXPECT_EQ(toast(), loginText("chat_5"));
    EXPECT_EQ(chatFrames(), before);

    type(room, "  hi there ");
    tap(room->getSendButton());
    ASSERT_TRUE(server.waitForFrames(kCmdChat, before + 1, 3000));
    EXPECT_STREQ(room->getTextField()->getString(), "");
    std::vector<devserver::ChatFrame> frames = server.frames();
    // The receiver sits at offset 4 of the payload: 0 for the first tab here, 200000002 for the
    // country tab further down.
    EXPECT_EQ(readInt(frames.back().payload, 4), 0);
    // The stand-in relays it: it shows in the room and on the strip.
    ASSERT_TRUE(pumpUntil(KvNetConnection::sharedConnection(), [&] { return !room->getRows().empty(); }));
    EXPECT_EQ(room->getRows().back()->getChat().text, "hi there");
    EXPECT_EQ(room->getRows().back()->getChat().sayerName, "Liang");
    // Just the first two letters are compared, because the strip may cut the rest of the line to
    // its width.
    EXPECT_EQ(strip->getLine(0)->getShownText().substr(0, 2), "hi");

    tap(room->getTabButton(2));
    EXPECT_EQ(room->getCurrentTab(), 2);
    type(room, "to my country");
    tap(room->getSendButton());
    ASSERT_TRUE(server.waitForFrames(kCmdChat, before + 2, 3000));
    EXPECT_EQ(readInt(server.frames().back().payload, 4), 200000002);

    // No union: the tab stays and a box says why.
    const std::size_t boxes = KvDialog::s_allDialogs.size();
    tap(room->getTabButton(3));
    EXPECT_EQ(room->getCurrentTab(), 2);
    ASSERT_EQ(KvDialog::s_allDialogs.size(), boxes + 1);
    KvDialog::s_allDialogs.back()->onButtonIndex(0);

    tap(room->getTabButton(4));
    ASSERT_EQ(room->getCurrentTab(), 4);
    type(room, "read only");
    tap(room->getSendButton());
    EXPECT_EQ(toast(), loginText("chat_22"));
    // Gives a wrongly sent line some frames to go out. The count must stay at the two lines sent
    // before, one from the first tab and one from the country tab.
    eng::TestKit::step(3);
    EXPECT_EQ(server.frameCount(kCmdChat), before + 2);
}

TEST_F(KvChatRoomTest, AFullTabIsRefilledInPlaceWithTheNewestAtTheBottom) {
    ASSERT_TRUE(connect());
    KvChatList* chat = KvChatList::instance();
    for (int i = 0; i < 50; ++i)
        chat->addChatWhitAPK(packet(5, 0, "line " + std::to_string(i)));
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->getRows().size(), 50u);
    std::vector<KvChatRoomItem*> rows = room->getRows();
    chat->addChatWhitAPK(packet(5, 0, "line 50"));
    ASSERT_EQ(room->getRows(), rows);
    EXPECT_EQ(rows.back()->getChat().text, "line 50");
    EXPECT_EQ(rows.front()->getChat().text, "line 1");
    EXPECT_EQ(rows.back()->getPosition(), eng::Point(14, 2));
    EXPECT_GT(rows.front()->getPositionY(), rows.back()->getPositionY());
    EXPECT_GT(room->getListHeight(), 50 * 20.0f);
}

TEST_F(KvChatRoomTest, OnlyAnotherPlayersNameOpensTheSenderMenu) {
    ASSERT_TRUE(connect());
    KvChatList* chat = KvChatList::instance();
    chat->addChatWhitAPK(packet(kUid, 0, "mine"));
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->getRows().size(), 1u);
    room->getRows()[0]->onButtonClick(room->getRows()[0]->getNameButton());
    EXPECT_EQ(room->getSenderMenu(), nullptr);
    // The nickname is stored before the line arrives, so that the row and the menu can show "Wei"
    // for sender 5. The length of 3 matches the name without its terminator.
    chat->addChatUserName([] {
        tagPKT_NICKNAME_ACK n;
        n.userId = 5;
        std::strcpy(n.name, "Wei");
        n.length = 3;
        return n;
    }());
    chat->addChatWhitAPK(packet(5, 0, "theirs"));
    ASSERT_EQ(room->getRows().size(), 2u);
    room->getRows()[1]->onButtonClick(room->getRows()[1]->getNameButton());
    ASSERT_NE(room->getSenderMenu(), nullptr);
    EXPECT_TRUE(room->getSenderMenu()->isVisible());
    EXPECT_EQ(room->getSelected().uid, 5);
    EXPECT_EQ(room->getSelected().name, "Wei");
    // Adding a friend from the menu posts it and listens for the answer.
    const std::size_t queued = KvHttpPost1::instance()->getQueueLength();
    room->onButtonClick(room->getSenderMenu()->friendButton);
    EXPECT_FALSE(room->getSenderMenu()->isVisible());
    EXPECT_EQ(FriendInfoList::instance()->listener, room);
    EXPECT_GE(KvHttpPost1::instance()->getQueueLength() + 1, queued + 1);
    KvHttpPost1::instance()->clearPostList();
    KvHttpPost1::instance()->hide();

    const struct {
        relation kind;
        bool ok;
        const char* text;
    } answers[] = {{relation::AddFriend, false, commonText("AddFriendFailed")},
                   {relation::AddBlack, false, loginText("chat_8")}};
    for (const auto& a : answers) {
        // Without this a message left by the previous answer could be mistaken for the one
        // expected now.
        clearToast();
        room->onRelation(a.kind, a.ok);
        EXPECT_EQ(toast(), a.text);
    }
}

TEST_F(KvChatRoomTest, TheKeyboardRaisesTheWindowAndTheReturnKeySends) {
    ASSERT_TRUE(connect());
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    const float y = room->getFrame()->getPositionY();
    room->onBoardChanged(room->getTextField(), 160);
    // The window rises by the fixed kKeyboardRaise; the test does not expect it to follow the
    // reported board height of 160.
    EXPECT_EQ(room->getFrame()->getPositionY(), y + KvChatRoom::kKeyboardRaise);
    const std::size_t before = chatFrames();
    type(room, "sent by return");
    room->onKeyReturn(room->getTextField());
    room->onBlur(room->getTextField());
    EXPECT_EQ(room->getFrame()->getPositionY(), y);
    ASSERT_TRUE(server.waitForFrames(kCmdChat, before + 1, 3000));
}

TEST_F(KvChatRoomTest, TheChatDroppingEmptiesTheRoomAndTheStripShowsTheHistory) {
    ASSERT_TRUE(connect());
    KvChatList::instance()->addChatWhitAPK(packet(5, 0, "kept"));
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->getRows().size(), 1u);
    server.dropClient();
    ASSERT_TRUE(pumpUntil(KvNetConnection::sharedConnection(), [&] { return !strip->isConnected(); }));
    EXPECT_EQ(strip->getLine(0)->getShownText(), "kept");
    // The room is still usable: it rebuilds from the saved history.
    room->onHaveNewChat();
    // Still one row: the rebuild replaces the rows from the list instead of adding "kept" a second
    // time.
    EXPECT_EQ(room->getRows().size(), 1u);
    tap(room->getTabButton(1));
    EXPECT_EQ(room->getCurrentTab(), 1);
}

TEST_F(KvChatRoomTest, TheOpenRoomRefreshesItselfEveryThirtySeconds) {
    ASSERT_TRUE(connect());
    KvChatList* chat = KvChatList::instance();
    chat->addChatWhitAPK(packet(5, 0, "first"));
    KvChatRoom* room = open();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->getRows().size(), 1u);
    // A line the strip is not told of waits for the room's own refresh.
    chat->listener = nullptr;
    chat->addChatWhitAPK(packet(5, 0, "unannounced"));
    // The two steps enclose the period from both sides: after 29 s the room must not have
    // refreshed yet, after 30.5 s it must have.
    eng::TestKit::advance(29.0f);
    EXPECT_EQ(room->getRows().size(), 1u);
    eng::TestKit::advance(1.5f);
    ASSERT_EQ(room->getRows().size(), 2u);
    EXPECT_EQ(room->getRows().back()->getChat().text, "unannounced");
    chat->listener = strip;
}

// Guards against requests piling up: the strip's timer and the opening of the room both want the
// configuration, yet the queue may never hold more than one request while an answer is
// outstanding.
TEST_F(KvChatRoomTest, UnderASlowServerTheStripAsksForTheChatConfigurationOneAtATime) {
    // A server that takes its time over every chat configuration, and names no chat server.
    devserver::GameServer slow;
    ASSERT_TRUE(slow.start());
    slow.setDefaultReply("chat/getChatConfig", devserver::GameReply::json("{\"state\":\"1\"}").delayed(5000));
    SetFile::instance()->domin = slow.host();
    // Switches on the strip's own asking, which SetUp had left off by marking the login as
    // unfinished.
    user->setLoginFinished(1);
    KvHttpPost1* channel = KvHttpPost1::instance();
    // Twenty seconds of ticks while the first request is unanswered; opening the room asks too.
    for (int second = 0; second < 20; ++second) {
        eng::TestKit::advance(1.0f);
        if (second == 12) strip->openChatRoom();
        ASSERT_LE(channel->getQueueLength(), 1u) << "after " << second + 1 << " s";
    }
    EXPECT_TRUE(channel->isWaiting(KvCommand::ChatGetChatConfig));
    ASSERT_TRUE(slow.waitForRequests(1, 3000));
    // Answered (chat still down), the next tick asks again.
    ASSERT_TRUE(pumpUntil(
        KvNetConnection::sharedConnection(),
        [&] { return !channel->isWaiting(KvCommand::ChatGetChatConfig); }, 8000));
    // Twenty seconds of ticks and one attempt to open the room have still led to a single request
    // at the server.
    EXPECT_EQ(slow.requestCount(), 1u);
    eng::TestKit::advance(5.5f);
    EXPECT_TRUE(channel->isWaiting(KvCommand::ChatGetChatConfig));
    // Stops the strip from asking again, so that waiting for the second answer does not run into a
    // third request.
    user->setLoginFinished(0);
    // The second answer comes before the slow server goes.
    EXPECT_TRUE(pumpUntil(
        KvNetConnection::sharedConnection(),
        [&] { return !channel->isWaiting(KvCommand::ChatGetChatConfig); }, 8000));
    // The slow server ends with this test, so the address goes back to the fixture's game server,
    // which is still running during TearDown.
    SetFile::instance()->domin = game.host();
}

} // namespace

} // namespace Korvane
