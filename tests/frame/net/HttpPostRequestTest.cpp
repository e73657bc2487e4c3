// The request side of the channel: URL and body, the session part, the pre-login filter, the FIFO
// queue, destroy, the overlay and the server-list request.
#include "HttpPostFixture.h"
#include "OverlayTestSupport.h"

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvActivityIndicator.h"
#include "ui/KvUILayer.h"

#include "model/ResourceListDelegate.h"
#include "model/ResourceListModel.h"

#include "engine/LabelTTF.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Korvane {
namespace {

using devserver::GameReply;

// Drives the channel from the outside: a test posts commands, steps frames until the delegate has
// its replies, then compares what the server saw with what was handed back. Delayed replies hold a
// request in flight long enough to look at the queue, the overlay or a destroyed delegate in the
// meantime. Several checks that something did not happen run ten more frames first. The spinner
// test at the end posts no request and watches the indicator alone.
class HttpPostRequest : public HttpPostFixture {};

// Joins the model's listeners for its own lifetime and leaves in the destructor, so an ASSERT that
// ends the test early still takes it off the list.
struct DepotListener : ResourceListDelegate {
    DepotListener() { ResourceListModel::instance()->listeners.push_back(this); }
    ~DepotListener() override { ResourceListModel::instance()->destroy(this); }
    void onResourceListSel(unsigned char code) override { codes.push_back(code); }
    std::vector<unsigned char> codes;
};

TEST_F(HttpPostRequest, UrlAndBodyCarryTheRouteSessionPartAndQuery) {
    struct Case {
        int cmdId;
        const char* query;
        const char* target;
        // The session part grows with the command: 0 sends none, 1 sends only sess_id, the others
        // add u and vf. A null and an empty query both add nothing, and 306, which has no route,
        // goes to the plain /.
        const char* body;
    } cases[] = {
        {0, "&user=a%26b", "/index.php?c=user&a=doPassportLogin", "v=nmjson&user=a%26b"},
        {1, nullptr, "/index.php?c=user&a=doLogin", "v=nmjson&sess_id=s1"},
        {56, "&id=3", "/index.php?c=build&a=upBuildLv", "v=nmjson&sess_id=s1&u=7&vf=vf9&id=3"},
        {324, "", "/index.php?c=User&a=doGetPerson", "v=nmjson&sess_id=s1&u=7&vf=vf9"},
        {306, "&x=1", "/", "v=nmjson&sess_id=s1&u=7&vf=vf9&x=1"},
    };
    RecordingDelegate delegate(&server);
    for (const Case& c : cases)
        post(&delegate, c.cmdId, c.query);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == std::size(cases); }));
    std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(std::size(cases), seen.size());
    // Replies come in posting order, so row i of the table matches request i and delivery i.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ("POST", seen[i].method) << cases[i].cmdId;
        EXPECT_EQ(cases[i].target, seen[i].target) << cases[i].cmdId;
        EXPECT_EQ(cases[i].body, seen[i].body) << cases[i].cmdId;
        EXPECT_EQ(cases[i].cmdId, delegate.delivered[i].cmdId);
        EXPECT_EQ(PostInfo::Success, delegate.delivered[i].status);
    }
}

// The printout of a run (the demo's) must show the whole chain whoever posted each step: every
// command sent and every reply received makes exactly one line.
TEST_F(HttpPostRequest, EveryCommandSentAndEveryReplyReceivedPrintsOneLine) {
    server.reply("depot/getDepotResInfo",
                 GameReply::json(R"({"state":"1","depot|getdepotresinfo":{"info":[]}})"));
    server.reply("main/getInterface", GameReply::stateError("report_msg_2"));
    RecordingDelegate panel, model;
    ::testing::internal::CaptureStderr();
    post(&model, 47);
    post(&panel, 2);
    ASSERT_TRUE(runUntil([&] { return model.delivered.size() + panel.delivered.size() == 2; }));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Counts occurrences, moving one character on after each hit. Two sends and two replies make
    // the 4 lines expected below; one more line starting with http: would fail the last check.
    auto lines = [&](const std::string& text) {
        int n = 0;
        for (std::size_t at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(lines("http: send command 47 /index.php?c=depot&a=getDepotResInfo\n"), 1) << printed;
    EXPECT_EQ(lines("http: send command 2 /index.php?c=main&a=getInterface\n"), 1) << printed;
    EXPECT_EQ(lines("http: reply of command 47, state 1,"), 1) << printed;
    EXPECT_EQ(lines("http: reply of command 2, state 0,"), 1) << printed;
    EXPECT_EQ(lines("http: "), 4) << printed;
}

TEST_F(HttpPostRequest, OneRequestAtATimeInFifoOrder) {
    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\"}").delayed(50));
    RecordingDelegate delegate(&server);
    int tags[3] = {1, 2, 3};
    // All three posts look alike, so the address of a tag, carried as userData, tells them apart.
    for (int& tag : tags)
        post(&delegate, 2, nullptr, true, true, &tag);
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    // A request in flight keeps its place in the queue: one sent and two waiting make 3.
    EXPECT_EQ(3u, channel->getQueueLength());
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 3; }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&tags[i], delegate.delivered[i].userData);
        // The next request leaves only after this one was handed back.
        EXPECT_EQ(static_cast<std::size_t>(i + 1), delegate.delivered[i].serverCount);
    }
}

TEST_F(HttpPostRequest, AReplyArrivingWhileTheNextRequestIsQueuedGoesFirstOnTheSameConnection) {
    // Two replies set for one route are used in the order they were set, so their texts show which
    // request each answer belongs to.
    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\",\"n\":\"first\"}").delayed(50));
    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\",\"n\":\"second\"}"));
    RecordingDelegate delegate(&server);
    post(&delegate, 2, "&n=1");
    post(&delegate, 2, "&n=2");
    // The first reply is on its way while the second still waits in the queue.
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    EXPECT_EQ(2u, channel->getQueueLength());
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    EXPECT_NE(std::string::npos, delegate.delivered[0].reply.find("first"));
    EXPECT_NE(std::string::npos, delegate.delivered[1].reply.find("second"));
    // A count of 1 at the first callback proves that the second request was still waiting; the
    // single connection then carried both.
    EXPECT_EQ(1u, delegate.delivered[0].serverCount);
    std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(2u, seen.size());
    EXPECT_NE(std::string::npos, seen[0].body.find("&n=1"));
    EXPECT_NE(std::string::npos, seen[1].body.find("&n=2"));
    EXPECT_EQ(1u, server.connectionCount());
}

TEST_F(HttpPostRequest, BeforeLoginOnlyLoginCommandsLeaveAndTheQueueGoesOn) {
    // With uid 0 the player counts as not logged in. The filter lets commands 0 and 1 through and
    // drops 2 and 3 without a callback.
    UserData::instance()->setUid(0);
    RecordingDelegate delegate(&server);
    post(&delegate, 2);
    EXPECT_EQ(0u, channel->getQueueLength());
    EXPECT_EQ(KvHttpPost1::Idle, channel->getChannelState());

    // A filtered command at the head does not hold back the login behind it.
    channel->postToUrl(&delegate, 1, nullptr, nullptr, "", true, true, false);
    post(&delegate, 3);
    post(&delegate, 0);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }));
    // The first login was posted with hideWhenDone false, so the test takes the overlay down
    // itself before it waits for the second one.
    channel->hide();
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    for (int i = 0; i < 10; ++i)
        frame();
    std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("user/doLogin", seen[0].route);
    EXPECT_EQ("user/doPassportLogin", seen[1].route);
    EXPECT_EQ(1, delegate.delivered[0].cmdId);
    EXPECT_EQ(0, delegate.delivered[1].cmdId);
}

TEST_F(HttpPostRequest, DestroyedDelegateHearsNothingButItsReplyStillUpdatesTheModels) {
    server.reply("build/upBuildLv",
                 GameReply::json("{\"state\":\"1\",\"depot|getdepotresinfo\":{\"info\":[]}}").delayed(50));
    DepotListener depot;
    RecordingDelegate closing(&server);
    RecordingDelegate other(&server);
    post(&closing, 56, "&id=1");
    post(&closing, 56, "&id=2");
    post(&closing, 56, "&id=3");
    post(&other, 3);
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    // The request with id=1 has already left and keeps its place until its reply is in, while id=2
    // and id=3 are removed. With command 3 of the other delegate that makes a queue of 2.
    channel->destroy(&closing);
    EXPECT_EQ(2u, channel->getQueueLength());
    ASSERT_TRUE(runUntil([&] { return other.delivered.size() == 1; }));
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_TRUE(closing.delivered.empty());
    // Exactly one code: the models take in the reply to id=1 once, although its delegate is gone.
    EXPECT_EQ(std::vector<unsigned char>{ResourceListModel::kUpdateCode}, depot.codes);
    std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("v=nmjson&sess_id=s1&u=7&vf=vf9&id=1", seen[0].body);
    EXPECT_EQ("errand/getCurErrand", seen[1].route);
}

TEST_F(HttpPostRequest, AChainPostedFromTheCallbackLeavesAfterTheFinishedReply) {
    RecordingDelegate delegate(&server);
    delegate.onBack = [&](PostInfo* info) {
        // The check for command 2 ends the chain: the reply to 105 runs this callback too and
        // would otherwise post again without end.
        if (info->cmdId == 2) channel->postToUrl(&delegate, 105, "", nullptr, "", true, true, true);
    };
    post(&delegate, 2);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    EXPECT_EQ(105, delegate.delivered[1].cmdId);
    EXPECT_EQ("corps/getCorpsList", server.requests()[1].route);
}

TEST_F(HttpPostRequest, TheOverlayCoversTheSceneWhileARequestIsInFlight) {
    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\"}").delayed(50));
    RecordingDelegate delegate;
    channel->postToUrl(&delegate, 2, nullptr, nullptr, "Loading the town", true, true, true);
    // No frame has run since the post, so the overlay must join the scene and show its text within
    // postToUrl itself.
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    EXPECT_EQ(scene, channel->getParent());
    EXPECT_EQ(10001, channel->getZOrder());
    EXPECT_TRUE(channel->isVisible());
    EXPECT_EQ("Loading the town", channel->getWaitText());
    bool labelShown = false;
    for (eng::Node* child : channel->getChildren())
        if (auto* label = dynamic_cast<eng::LabelTTF*>(child))
            labelShown |= label->getString() == "Loading the town";
    EXPECT_TRUE(labelShown);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }));
    EXPECT_FALSE(channel->isVisible());

    // With the overlay flag false the request goes out while the channel node stays hidden.
    channel->postToUrl(&delegate, 2, nullptr, nullptr, "", false, true, true);
    EXPECT_FALSE(channel->isVisible());
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
}

TEST_F(HttpPostRequest, ServerListDropsTheQueueAndAnswersItsDelegate) {
    server.setDefaultReply("qr_server_list.php",
                           GameReply::json("{\"list\":[[1,\"Zone\",\"127.0.0.1\",1]]}"));
    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\"}").delayed(50));
    RecordingDelegate queued;
    RecordingDelegate zones;
    post(&queued, 2);
    post(&queued, 3);
    // Asking for the server list empties the queue at once, the request in flight included, and
    // the delegate of the dropped requests is not told, not even of an error.
    channel->getSevList(&zones);
    EXPECT_EQ(0u, channel->getQueueLength());
    ASSERT_TRUE(runUntil([&] { return zones.sevList.size() == 1; }));
    EXPECT_TRUE(zones.sevList[0].first);
    EXPECT_EQ("{\"list\":[[1,\"Zone\",\"127.0.0.1\",1]]}", zones.sevList[0].second);
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_TRUE(queued.delivered.empty());

    // An empty answer, then a refused connection.
    server.reply("qr_server_list.php", GameReply::empty());
    channel->getSevList(&zones);
    ASSERT_TRUE(runUntil([&] { return zones.sevList.size() == 2; }));
    // An answer without text counts as a failure: the flag is false and the delegate gets the
    // message from the text table in place of the reply.
    EXPECT_FALSE(zones.sevList[1].first);
    EXPECT_EQ(text("CURLE_BADDATA"), zones.sevList[1].second);
}

TEST_F(HttpPostRequest, ARequestPostedDuringTheServerListDropsItsReplyAndFreesIt) {
    // Leaves the first list request hanging, so the post below finds it still under way. The list
    // request at the end of the test is answered again.
    server.reply("qr_server_list.php", GameReply::noAnswer());
    RecordingDelegate zones;
    RecordingDelegate delegate;
    channel->getSevList(&zones);
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    post(&delegate, 2);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }));
    EXPECT_TRUE(zones.sevList.empty());
    // The superseded list request no longer blocks the next one.
    channel->getSevList(&zones);
    ASSERT_TRUE(runUntil([&] { return zones.sevList.size() == 1; }));
    EXPECT_TRUE(zones.sevList[0].first);
}

} // namespace
} // namespace Korvane

namespace Korvane {
namespace {

TEST_F(HttpPostRequest, TheVisibleOverlayTakesEveryTouchWhileARequestIsInFlight) {
    ClickCounter counter;
    KvUILayer* button = addCountedButton(counter);

    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\"}").delayed(100));
    RecordingDelegate delegate;
    post(&delegate, 2);
    // Tapped before a frame has run: the overlay has to take touches as soon as postToUrl returns.
    // The button does lie under this point, as the same tap counts once the reply is in.
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(0, counter.clicks);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }));
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(1, counter.clicks);

    // A request without the overlay lets the player go on.
    server.reply("main/getInterface", GameReply::json("{\"state\":\"1\"}").delayed(100));
    channel->postToUrl(&delegate, 2, nullptr, nullptr, "", false, true, true);
    eng::TestKit::tap(eng::Point(70, 70));
    EXPECT_EQ(2, counter.clicks);
    ASSERT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }));
    // The counter lives only as long as this test body, while the button is still in the scene
    // when TearDown steps frames, so the link is cut here.
    button->m_touchDelegate = nullptr;
}

TEST_F(HttpPostRequest, TheSpinnerTurnsInStepsOfThirtyDegrees) {
    KvActivityIndicator* indicator = KvActivityIndicator::create(20);
    eng::Director::instance()->getRunningScene()->addChild(indicator);
    EXPECT_EQ(20, indicator->getContentSize().width);
    indicator->rotation();
    std::vector<float> seen;
    // Seven steps of 0.05 s cover 0.35 s. Turns fall at about 0.05, 0.20 and 0.35 s, so the angle
    // ends at 90, or at 60 when rounding pushes the third turn past the last step.
    for (int i = 0; i < 7; ++i) {
        eng::Director::instance()->step(0.05f);
        seen.push_back(indicator->getRotation());
    }
    // One turn, then a 0.15 s pause, and again: never a partial turn.
    for (float degrees : seen)
        EXPECT_EQ(0, static_cast<int>(degrees) % 30) << degrees;
    EXPECT_EQ(30, seen.front());
    EXPECT_LE(60, seen.back());
    EXPECT_GE(90, seen.back());
    // A second call while the spinner is turning must neither start over nor add a turn: the angle
    // stays as last seen.
    indicator->rotation();
    EXPECT_EQ(seen.back(), indicator->getRotation());
}

} // namespace
} // namespace Korvane
