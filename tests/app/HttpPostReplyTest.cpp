// The reply side of the channel: success and the shared update blocks, every error path with its
// status and text, the failure box, session loss and the time-out.
#include "frame/net/HttpPostFixture.h"
#include "frame/net/HttpTestPorts.h"

#include "engine/LabelTTF.h"
#include "home/KvFirstScene.h"
#include "model/ResourceListDelegate.h"
#include "model/ResourceListModel.h"

#include <algorithm>
#include <functional>

namespace Korvane {
namespace {

using devserver::GameReply;
using devserver::GameServer;

// Scripts one reply or failure per request on a loopback server, posts commands through the
// channel and steps frames until the recording delegate has heard back, then compares status, raw
// reply and message. Command 56 travels as build/upBuildLv and mostly carries the scripted reply,
// while the commands posted behind it show whether the queue goes on, waits or is flushed. The
// fourth argument of post() picks the road of an error: straight to the delegate, as when it is
// left out, or first into a failure box. Time-outs are reached by moving the test clock, not by
// waiting.
class HttpPostReply : public HttpPostFixture {};

// Records the order of the delegate's callback and the depot block's update.
struct OrderListener : ResourceListDelegate {
    // Joins the model's listener list as a raw pointer, so the destructor has to take it out again
    // or the singleton would keep calling a dead object. The log is held by reference and must be
    // declared before the listener, as the test below does.
    explicit OrderListener(std::vector<std::string>& log) : events(log) {
        ResourceListModel::instance()->listeners.push_back(this);
    }
    ~OrderListener() override { ResourceListModel::instance()->destroy(this); }
    void onResourceListSel(unsigned char) override { events.push_back("depot"); }
    std::vector<std::string>& events;
};

// Every label text in the subtree, depth first.
std::vector<std::string> labelsUnder(eng::Node* node) {
    // A node's own text comes before those of its children. The node must not be null, since its
    // children are read without a check.
    std::vector<std::string> texts;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) texts.push_back(label->getString());
    for (eng::Node* child : node->getChildren()) {
        std::vector<std::string> below = labelsUnder(child);
        texts.insert(texts.end(), below.begin(), below.end());
    }
    return texts;
}

// Holds a block for the command itself and a shared depot block. The depot list is empty, yet its
// listener is still expected to be told.
const char* const kUpgradeReply =
    "{\"state\":\"1\",\"build|upbuildlv\":{\"end_time\":99},\"depot|getdepotresinfo\":{\"info\":[]}}";

TEST_F(HttpPostReply, SuccessReachesTheDelegateBeforeTheSharedBlocksAndTheNextRequestAfterThem) {
    server.reply("build/upBuildLv", GameReply::json(kUpgradeReply));
    std::vector<std::string> events;
    OrderListener depot(events);
    RecordingDelegate delegate(&server);
    // Posts the next command from inside the callback, the earliest moment possible, so the
    // expected order shows that it still waits for the shared blocks. Without the test for 56 the
    // reply to command 2 would post another one, and so on without end.
    delegate.onBack = [&](PostInfo* info) {
        events.push_back("delegate " + std::to_string(info->cmdId));
        if (info->cmdId == 56) channel->postToUrl(&delegate, 2, nullptr, nullptr, "", true, true, true);
    };
    // Returning no reply here leaves the answer to the server, so the handler merely notes the
    // moment of arrival and build/upBuildLv still gets the reply scripted above.
    server.setHandler([&](const devserver::GameRequest& r) -> std::optional<GameReply> {
        if (r.route == "main/getInterface") events.push_back("sent 2"); // on the server's thread, before
        return std::nullopt;                                            // the client can read it
    });
    post(&delegate, 56, "&id=3");
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"delegate 56", "depot", "sent 2", "delegate 2"}), events);
    // The delegate gets the body as it was sent, shared blocks included.
    EXPECT_EQ(kUpgradeReply, delegate.delivered[0].reply);
}

TEST_F(HttpPostReply, GzipLongerThanSixtyFourKilobytesIsInflatedWhole) {
    std::string big = "{\"state\":\"1\",\"build|upbuildlv\":\"";
    // The opening has 32 characters; 19997 runs of ten digits bring it to 200002 and the closing
    // two to 200004, more than three times 65536.
    while (big.size() < 200000)
        big += "0123456789";
    big += "\"}";
    // Two replies for one route are used in the order given, so the first post gets the plain text
    // and the second the compressed one. Both must arrive identical.
    server.reply("build/upBuildLv", GameReply::json(big));
    server.reply("build/upBuildLv", GameReply::gzipJson(big));
    RecordingDelegate delegate;
    post(&delegate, 56);
    post(&delegate, 56);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    for (const Delivered& d : delegate.delivered) {
        EXPECT_EQ(PostInfo::Success, d.status);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both long texts on a mismatch.
        EXPECT_TRUE(d.reply == big);
    }
}

TEST_F(HttpPostReply, EveryFailureGivesItsStatusAndTextAndTheQueueGoesOn) {
    std::string corrupt = GameServer::gzip("{\"state\":\"1\"}");
    // The exclusive or flips four bits of the middle byte, so the byte is certain to change.
    corrupt[corrupt.size() / 2] ^= 0x55;
    std::string cut = GameServer::gzip("{\"state\":\"1\",\"x\":\"0123456789\"}");
    // A gzip stream ends in eight bytes, checksum and length. Taking six away leaves the
    // compressed data whole but its end incomplete, and that alone must count as a bad reply.
    cut.resize(cut.size() - 6);
    // Status 4 stands where a body arrived but was no success, 5 where it was empty or broken off.
    // For a report key, reply_ is the bare key and message the table's sentence with the argument
    // filled in: report_msg_151 with "3" gives "建筑还需3秒才能完成". A key the table lacks gives an empty
    // message, while a plain sentence from the server appears in both.
    struct Case {
        const char* name;
        GameReply reply;
        int status;
        std::string reply_;
        std::string message;
    } cases[] = {
        {"report key with an argument", GameReply::stateError("report_msg_151", {"3"}), 4, "report_msg_151",
         "建筑还需3秒才能完成"},
        {"argument with quotes and commas", GameReply::stateError("report_msg_153", {"a\"b,c", "x"}), 4,
         "report_msg_153", "资源不足：a\"b,c"},
        {"key missing from the table", GameReply::stateError("report_msg_9999", {"1"}), 4, "report_msg_9999",
         ""},
        {"server sentence", GameReply::stateError("服务器维护中", {}), 4, "服务器维护中", "服务器维护中"},
        {"state -1", GameReply::json("{\"state\":\"-1\"}"), 4, text("CURLE_SYSERR"), text("CURLE_SYSERR")},
        {"state 0 without report", GameReply::json("{\"state\":\"0\"}"), 4, text("CURLE_BADSTATE"),
         text("CURLE_BADSTATE")},
        {"state of any text", GameReply::json("{\"state\":\"ok\"}"), 4, text("CURLE_BADSTATE"),
         text("CURLE_BADSTATE")},
        {"html error page", GameReply::html("<html><body>502 Bad Gateway</body></html>"), 4,
         text("CURLE_BADSTATE"), text("CURLE_BADSTATE")},
        {"truncated json", GameReply::json("{\"build|upbuildlv\":{\"a\":1},\"sta"), 4, text("CURLE_BADSTATE"),
         text("CURLE_BADSTATE")},
        {"corrupt gzip", GameReply::json(corrupt), 4, text("CURLE_BADSTATE"), text("CURLE_BADSTATE")},
        {"cut gzip", GameReply::json(cut), 4, text("CURLE_BADSTATE"), text("CURLE_BADSTATE")},
        {"empty body", GameReply::empty(), 5, text("CURLE_NOT_NET"), text("CURLE_NOT_NET")},
        {"dropped connection", GameReply::dropped("{\"state\":\"1\",\"long\":\"reply\"}", 4), 5,
         text("CURLE_UNKOWN"), text("CURLE_UNKOWN")},
    };
    RecordingDelegate delegate;
    // All requests are queued before a frame is stepped. Replies and deliveries keep the posting
    // order, so index i below belongs to case i.
    for (Case& c : cases) {
        server.reply("build/upBuildLv", c.reply);
        post(&delegate, 56);
    }
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == std::size(cases); }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].status, delegate.delivered[i].status) << cases[i].name;
        EXPECT_EQ(cases[i].reply_, delegate.delivered[i].reply) << cases[i].name;
        EXPECT_EQ(cases[i].message, delegate.delivered[i].message) << cases[i].name;
    }
    EXPECT_TRUE(openBoxes().empty());
    // One request per case: a failure, the dropped connection included, is not sent again.
    EXPECT_EQ(std::size(cases), server.requestCount());
}

TEST_F(HttpPostReply, ARefusedConnectionIsATransportFailure) {
    // Replaces the fixture's server address by a port where nothing listens, so the connection
    // itself fails and no body is ever judged.
    SetFile::instance()->domin = "127.0.0.1:" + std::to_string(closedPort());
    RecordingDelegate delegate;
    post(&delegate, 56);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }));
    EXPECT_EQ(PostInfo::TransportError, delegate.delivered[0].status);
    EXPECT_EQ(text("CURLE_COULDNT_CONNECT"), delegate.delivered[0].message);
}

TEST_F(HttpPostReply, AGameErrorShowsTheBoxFirstAndTheDelegateHearsOnlyWhenItCloses) {
    server.reply("build/upBuildLv", GameReply::stateError("report_msg_151", {"3"}));
    RecordingDelegate delegate(&server);
    post(&delegate, 56, nullptr, false);
    post(&delegate, 2, nullptr, false);
    ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
    // Time enough for command 2 to go out if the open box did not hold the queue; the request
    // count below must still be 1.
    for (int i = 0; i < 10; ++i)
        frame();
    std::vector<KvDialog*> boxes = openBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("建筑还需3秒才能完成", boxes[0]->getText());
    EXPECT_EQ(text("OpErr"), boxes[0]->getTitle());
    // The text sits in the box's content and the title in its title strip, deeper in the tree.
    std::vector<std::string> shown = labelsUnder(boxes[0]);
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "建筑还需3秒才能完成"));
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), text("OpErr")));
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), boxes[0]->getParent());
    EXPECT_EQ(10002, boxes[0]->getZOrder());
    EXPECT_TRUE(delegate.delivered.empty());
    EXPECT_EQ(1u, server.requestCount());

    boxes[0]->onButtonIndex(0);
    // No frame runs after the button: closing the box has to tell the delegate within the call.
    ASSERT_EQ(1u, delegate.delivered.size());
    EXPECT_EQ(PostInfo::ServerError, delegate.delivered[0].status);
    EXPECT_EQ("建筑还需3秒才能完成", delegate.delivered[0].message);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    EXPECT_TRUE(openBoxes().empty());
}

TEST_F(HttpPostReply, ABoxThatLeavesWithItsSceneStillReleasesTheQueue) {
    server.reply("build/upBuildLv", GameReply::stateError("report_msg_151", {"3"}));
    RecordingDelegate delegate;
    post(&delegate, 56, nullptr, false);
    post(&delegate, 2, nullptr, false);
    ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
    // The box goes down with the old scene and no button is pressed. The delegate must still hear
    // the error, and command 2 must still be sent, or the queue would hang for good.
    eng::Director::instance()->replaceScene(eng::Scene::create());
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    EXPECT_EQ(PostInfo::ServerError, delegate.delivered[0].status);
    EXPECT_EQ(PostInfo::Success, delegate.delivered[1].status);
}

TEST_F(HttpPostReply, ALostSessionClearsTheSessionFlushesTheQueueAndEndsAtTheLoginPanel) {
    for (bool errorsToDelegate : {false, true}) {
        SCOPED_TRACE(errorsToDelegate ? "errors to the delegate" : "failure box");
        // The first round ends on the hub scene, so a fresh scene is needed for the second to
        // prove that the lost session leads there.
        eng::Director::instance()->replaceScene(eng::Scene::create());
        frame();
        logIn();
        // The hub, once built, reloads the stored settings; the zone is chosen again as at login.
        SetFile::instance()->domin = server.host();
        // Drops what login and hub have asked so far, so that the count of 1 at the end covers
        // this round alone.
        server.clearRequests();
        server.reply("build/upBuildLv", GameReply::stateError("report_msg_4"));
        RecordingDelegate delegate;
        post(&delegate, 56, nullptr, errorsToDelegate);
        post(&delegate, 2, nullptr, errorsToDelegate);
        post(&delegate, 3, nullptr, errorsToDelegate);
        if (!errorsToDelegate) {
            ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
            // The session is gone before the player reads the box.
            EXPECT_EQ(0, UserData::instance()->getUid());
            // Of the three commands the two waiting ones are already flushed; the one left is the
            // failed request, which stays until its box closes.
            EXPECT_EQ(1u, channel->getQueueLength());
            EXPECT_TRUE(delegate.delivered.empty());
            openBoxes()[0]->onButtonIndex(0);
        }
        ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }));
        EXPECT_EQ(PostInfo::ServerError, delegate.delivered[0].status);
        EXPECT_EQ("report_msg_4", delegate.delivered[0].reply);
        EXPECT_EQ(0, UserData::instance()->getUid());
        ASSERT_TRUE(
            runUntil([&] { return eng::Director::instance()->getRunningScene() == KvFirstScene::scene(); }));
        EXPECT_FALSE(KvFirstScene::scene()->isLoginPending());
        // Frames in which commands 2 and 3 would show up if they had survived the flush.
        for (int i = 0; i < 10; ++i)
            frame();
        EXPECT_EQ(1u, delegate.delivered.size());
        EXPECT_EQ(1u, server.requestCount());
        EXPECT_EQ(0u, channel->getQueueLength());
    }
}

TEST_F(HttpPostReply, ASilentServerTimesOutOnceAndTheQueueGoesOn) {
    eng::Clock::installTestClock(5000, 1700000000);
    server.reply("build/upBuildLv", GameReply::noAnswer());
    RecordingDelegate delegate;
    post(&delegate, 56);
    post(&delegate, 2);
    // The request must have reached the server before the clock is moved, so that the time-out
    // meets a running transfer.
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    // The five frames move the clock on by 1/12 s of their own.
    eng::Clock::advance(28.8);
    // 28.8 s and five frames make about 28.88 s, still short of the limit; one more second and a
    // frame make about 29.9 s, past it.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_TRUE(delegate.delivered.empty());
    eng::Clock::advance(1);
    frame();
    ASSERT_EQ(1u, delegate.delivered.size());
    EXPECT_EQ(PostInfo::TransportError, delegate.delivered[0].status);
    EXPECT_EQ(text("CURLE_OPERATION_TIMEOUTED"), delegate.delivered[0].message);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    EXPECT_EQ(PostInfo::Success, delegate.delivered[1].status);
    // The abandoned transfer has to end first. The frames after it then give a late result the
    // chance to arrive, and the count must stay at 2.
    ASSERT_TRUE(pollUntil([] { return KvHttpConnection::runningTransfers() == 0; }));
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(2u, delegate.delivered.size());
}

// Nothing but frames: each one moves the test clock by its dt, so stepping alone reaches the time-out.
TEST_F(HttpPostReply, FramesAloneReachTheTimeOutOfASilentServer) {
    server.reply("build/upBuildLv", GameReply::noAnswer());
    RecordingDelegate delegate;
    post(&delegate, 56);
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    const double start = eng::Clock::monotonic();
    int frames = 0;
    // The bound of 2400 frames, 40 s at 60 frames a second, ends the loop if the time-out never
    // comes.
    while (delegate.delivered.empty() && frames < 40 * 60) {
        eng::TestKit::step();
        ++frames;
    }
    ASSERT_EQ(1u, delegate.delivered.size());
    EXPECT_EQ(PostInfo::TransportError, delegate.delivered[0].status);
    EXPECT_EQ(text("CURLE_OPERATION_TIMEOUTED"), delegate.delivered[0].message);
    const double waited = eng::Clock::monotonic() - start;
    EXPECT_GE(waited, KvHttpConnection::kTimeoutSeconds);
    // Half a second is the slack allowed for noticing the time-out, about 30 frames.
    EXPECT_LT(waited, KvHttpConnection::kTimeoutSeconds + 0.5);
    // The clock moved by the stepped frames alone; real time spent in the loop must not count.
    EXPECT_NEAR(waited, frames * double(eng::TestKit::kFrame), 1e-3);
    closeBoxes();
}

} // namespace
} // namespace Korvane
