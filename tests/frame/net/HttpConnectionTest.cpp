// The connection against the game-server stand-in: bytes, transport failures and the time-out.
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpConnectionDelegate.h"

#include "GameServer.h"
#include "HttpTestPorts.h"
#include "HttpTestWait.h"
#include "NetTestEnv.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {
namespace {

using devserver::GameReply;
using devserver::GameServer;

// One record per callback of either kind: complete tells a delivered reply from a transport
// failure, and error is filled only for the latter. A null body and an empty one are kept apart.
struct Outcome {
    bool complete = false;
    int code = 0;
    std::string data;
    bool dataWasNull = false;
    bool terminated = false;
    std::size_t length = 0;
    std::string error;
};

class Recorder : public KvHttpConnectionDelegate {
public:
    void onHttpRequestComplete(KvHttpConnection*, int responseCode, const char* data,
                               std::size_t length) override {
        Outcome o;
        o.complete = true;
        o.code = responseCode;
        o.dataWasNull = data == nullptr;
        if (data) {
            // Copied during the callback, because the connection uses its buffer again for the
            // next request.
            o.data.assign(data, length);
            // Reads one byte past the body on purpose: the connection promises a NUL there that is
            // not counted in the length.
            o.terminated = data[length] == '\0';
        }
        o.length = length;
        outcomes.push_back(o);
    }
    void onHttpRequestError(KvHttpConnection*, const char* message) override {
        Outcome o;
        o.error = message;
        outcomes.push_back(o);
    }
    std::vector<Outcome> outcomes;
};

// The player-facing text the connection reports for a key.
std::string errorText(const char* key) {
    // Looked up instead of written out, so the tests compare with whatever the text table holds
    // for the key.
    return KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, key);
}

class HttpConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureNetTestEnv();
        ASSERT_TRUE(server.start());
        connection = KvHttpConnection::connectionWithDelegate(&recorder);
        // The connection comes back autoreleased, so it must be retained before the pool is
        // drained, or the drain would destroy it.
        connection->retain();
        eng::AutoreleasePool::instance().drain();
    }
    void TearDown() override {
        connection->release();
        // Texts looked up while polling are autoreleased; no Director drains them here.
        eng::AutoreleasePool::instance().drain();
        closeKeptConnections();
        server.stop();
        // The count of running transfers is shared by all connections. Waiting for zero keeps a
        // late transfer out of the next test's count.
        pollUntil([] { return KvHttpConnection::runningTransfers() == 0; });
        // Done here and not in the tests that install the clock, so it also happens when one of
        // them stops at an assertion.
        eng::Clock::uninstallTestClock();
    }
    std::string url(const std::string& route) const { return "http://" + server.host() + route; }
    bool waitForOutcomes(std::size_t n) {
        // The update call between the checks is what delivers finished requests to the recorder.
        // The number is the total since the recorder was last cleared, not the count of new
        // outcomes, so a second request waits for 2.
        return pollUntil([&] { return recorder.outcomes.size() >= n; }, [&] { connection->update(0); });
    }

    GameServer server;
    Recorder recorder;
    KvHttpConnection* connection = nullptr;
};

TEST_F(HttpConnectionTest, PostsTheBodyAndDeliversTheReplyNulTerminated) {
    server.reply("build/upBuildLv", GameReply::json("{\"state\":\"1\"}"));
    connection->postToUrl(url("/index.php?c=build&a=upBuildLv").c_str(), "v=nmjson&id=3");
    // Tested as a bit, because the worker may already have set others by the time the state is
    // read.
    EXPECT_EQ(KvHttpConnection::Started, connection->getState() & KvHttpConnection::Started);
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(1u, server.requestCount());
    EXPECT_EQ("POST", server.requests()[0].method);
    EXPECT_EQ("v=nmjson&id=3", server.requests()[0].body);
    const Outcome& o = recorder.outcomes[0];
    EXPECT_TRUE(o.complete);
    EXPECT_EQ(200, o.code);
    EXPECT_EQ("{\"state\":\"1\"}", o.data);
    EXPECT_TRUE(o.terminated);
    EXPECT_EQ(KvHttpConnection::Idle, connection->getState());
}

TEST_F(HttpConnectionTest, ARunOfRequestsUsesOneKeptAliveConnection) {
    for (int i = 0; i < 5; ++i) {
        server.reply("a/b", GameReply::json("reply " + std::to_string(i)));
        connection->postToUrl(url("/index.php?c=a&a=b").c_str(), ("v=nmjson&n=" + std::to_string(i)).c_str());
        // Each reply is awaited before the next post, so the one connection is free again and
        // nothing forces a second.
        ASSERT_TRUE(waitForOutcomes(static_cast<std::size_t>(i + 1)));
        EXPECT_EQ("reply " + std::to_string(i), recorder.outcomes[static_cast<std::size_t>(i)].data);
    }
    EXPECT_EQ(5u, server.requestCount());
    EXPECT_EQ(1u, server.connectionCount());
}

TEST_F(HttpConnectionTest, AConnectionTheServerClosedIsReplacedWithoutLosingOrRepeatingTheRequest) {
    server.reply("a/b", GameReply::json("one"));
    // This reply ends its connection. Requests one and two share the first connection and request
    // three must open another, hence the count of two below.
    server.reply("a/b", GameReply::json("two").closing());
    server.reply("a/b", GameReply::json("three"));
    const char* bodies[] = {"v=nmjson&n=1", "v=nmjson&n=2", "v=nmjson&n=3"};
    for (std::size_t i = 0; i < 3; ++i) {
        connection->postToUrl(url("/index.php?c=a&a=b").c_str(), bodies[i]);
        ASSERT_TRUE(waitForOutcomes(i + 1));
    }
    ASSERT_EQ(3u, recorder.outcomes.size());
    EXPECT_EQ("one", recorder.outcomes[0].data);
    EXPECT_EQ("two", recorder.outcomes[1].data);
    EXPECT_EQ("three", recorder.outcomes[2].data);
    // Checked on the server's side, since a request that was sent twice would not show in the
    // outcomes.
    std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(3u, seen.size());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(bodies[i], seen[i].body);
    EXPECT_EQ(2u, server.connectionCount());
}

TEST_F(HttpConnectionTest, ManyBlocksGiveTheSameBytesAsOne) {
    // Running numbers rather than one repeated letter, so that a lost, doubled or misplaced block
    // changes the text. The loop stops once 3 MiB are reached.
    std::string big;
    for (int i = 0; big.size() < 3 * 1024 * 1024; ++i)
        big += std::to_string(i) + ',';
    // A small reply goes first, so the same connection has to grow from 4 bytes to over 3 MiB.
    server.reply("a/b", GameReply::json("tiny"));
    server.reply("a/b", GameReply::json(big));
    connection->postToUrl(url("/index.php?c=a&a=b").c_str(), "v=nmjson");
    ASSERT_TRUE(waitForOutcomes(1));
    connection->postToUrl(url("/index.php?c=a&a=b").c_str(), "v=nmjson");
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ("tiny", recorder.outcomes[0].data);
    EXPECT_EQ(big.size(), recorder.outcomes[1].length);
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(recorder.outcomes[1].data == big);
    EXPECT_TRUE(recorder.outcomes[1].terminated);
}

TEST_F(HttpConnectionTest, EmptyBodyAndHttpErrorsStillComplete) {
    server.reply("a/b", GameReply::empty());
    GameReply page = GameReply::html("<html>oops</html>");
    // An HTTP error status is still a complete reply: the delegate gets the code and the page, and
    // only transport failures go to the error callback.
    page.status = 500;
    server.reply("a/b", page);
    connection->postToUrl(url("/index.php?c=a&a=b").c_str(), "v=nmjson");
    ASSERT_TRUE(waitForOutcomes(1));
    connection->postToUrl(url("/index.php?c=a&a=b").c_str(), "v=nmjson");
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_TRUE(recorder.outcomes[0].complete);
    EXPECT_EQ(0u, recorder.outcomes[0].length);
    // A delegate may see either null or an empty text for an empty body, so it must be ready for
    // both.
    EXPECT_TRUE(recorder.outcomes[0].dataWasNull || recorder.outcomes[0].data.empty());
    EXPECT_TRUE(recorder.outcomes[1].complete);
    EXPECT_EQ(500, recorder.outcomes[1].code);
    EXPECT_EQ("<html>oops</html>", recorder.outcomes[1].data);
}

TEST_F(HttpConnectionTest, AnEmptyBodyIsSentAsNoBody) {
    // A null body is allowed, and the server must see an empty one.
    connection->postToUrl(server.serverListUrl().c_str(), nullptr);
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(1u, server.requestCount());
    EXPECT_EQ("qr_server_list.php", server.requests()[0].route);
    EXPECT_EQ("", server.requests()[0].body);
}

TEST_F(HttpConnectionTest, NothingOfARequestCarriesOverIntoTheNextOnTheReusedHandle) {
    // The handle is readied for the next request while the main thread reads this one's reply.
    const std::string route = url("/index.php?c=a&a=b");
    connection->postToUrl(route.c_str(), "v=nmjson&first=1");
    ASSERT_TRUE(waitForOutcomes(1));
    // The request without a body sits between two posts, because the settings of a post are what
    // could stay behind on the handle.
    connection->postToUrl(server.serverListUrl().c_str(), "");
    ASSERT_TRUE(waitForOutcomes(2));
    connection->postToUrl(route.c_str(), "v=nmjson&third=3");
    ASSERT_TRUE(waitForOutcomes(3));
    std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ("POST", seen[0].method);
    EXPECT_EQ("v=nmjson&first=1", seen[0].body);
    // A leftover POST setting would show here, and the old body in the line below.
    EXPECT_NE("POST", seen[1].method);
    EXPECT_EQ("", seen[1].body);
    EXPECT_EQ("POST", seen[2].method);
    // The third request shows the other direction: after a request without a body the handle must
    // be able to post again.
    EXPECT_EQ("v=nmjson&third=3", seen[2].body);
    for (const Outcome& o : recorder.outcomes)
        EXPECT_TRUE(o.complete);
}

TEST_F(HttpConnectionTest, TransportFailuresGiveTheirTexts) {
    struct Case {
        std::string url;
        GameReply reply;
        const char* key;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/index.php?c=a&a=b", GameReply::empty(),
         "CURLE_COULDNT_CONNECT"},
        {url("/index.php?c=a&a=b"), GameReply::dropped("{\"state\":\"1\",\"x\":\"long\"}", 5),
         "CURLE_UNKOWN"},
    };
    for (Case& c : cases) {
        // Emptied for each case, so that waiting for one outcome means this case's own.
        recorder.outcomes.clear();
        // A reply is queued only for the address that reaches the server. Queued for the closed
        // port, it would stay behind and answer the next case.
        if (c.url.find(server.host()) != std::string::npos) server.reply("a/b", c.reply);
        connection->postToUrl(c.url.c_str(), "v=nmjson");
        ASSERT_TRUE(waitForOutcomes(1)) << c.key;
        // In the second case some of the body may have arrived, yet a reply cut short must not be
        // delivered as complete.
        EXPECT_FALSE(recorder.outcomes[0].complete) << c.key;
        EXPECT_EQ(errorText(c.key), recorder.outcomes[0].error);
    }
}

TEST_F(HttpConnectionTest, ResultCodesMapToTextKeys) {
    // The numbers are libcurl result codes. 18, a partial transfer, and 52, an empty answer, have
    // no text of their own and share the fallback key.
    const std::pair<int, const char*> table[] = {
        {2, "CURLE_FAILED_INIT"},     {6, "CURLE_COULDNT_RESOLVE_HOST"},
        {7, "CURLE_COULDNT_CONNECT"}, {9, "CURLE_REMOTE_ACCESS_DENIED"},
        {22, "CURLE_HTTP_NOT_FOUND"}, {28, "CURLE_OPERATION_TIMEOUTED"},
        {18, "CURLE_UNKOWN"},         {52, "CURLE_UNKOWN"},
    };
    for (auto& [code, key] : table)
        EXPECT_STREQ(key, KvHttpConnection::errorKeyForResult(code)) << code;
}

TEST_F(HttpConnectionTest, ASilentServerTimesOutAfter29SecondsAndNeverDeliversLater) {
    eng::Clock::installTestClock(1000, 1700000000);
    server.reply("a/slow", GameReply::noAnswer());
    connection->postToUrl(url("/index.php?c=a&a=slow").c_str(), "v=nmjson");
    // Waits in real time until the request has reached the server, so the time-out hits a transfer
    // that is really under way and not one still to be started.
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    // Exactly 29 seconds is still allowed. Only the further half second, 29.5 in all, makes the
    // next update report the time-out.
    eng::Clock::advance(29);
    connection->update(0);
    EXPECT_TRUE(recorder.outcomes.empty());
    eng::Clock::advance(0.5);
    connection->update(0);
    // No polling here: the update call itself must have reported the failure.
    ASSERT_EQ(1u, recorder.outcomes.size());
    EXPECT_FALSE(recorder.outcomes[0].complete);
    EXPECT_EQ(errorText("CURLE_OPERATION_TIMEOUTED"), recorder.outcomes[0].error);
    EXPECT_EQ(KvHttpConnection::Idle, connection->getState());

    // The next request goes out at once: the abandoned transfer stops as soon as it is dropped.
    server.reply("a/b", GameReply::json("next"));
    connection->postToUrl(url("/index.php?c=a&a=b").c_str(), "v=nmjson");
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ("next", recorder.outcomes[1].data);
    // Waits until the abandoned transfer has ended too. The updates that follow would then deliver
    // anything it left behind, and the count must stay at two.
    ASSERT_TRUE(pollUntil([] { return KvHttpConnection::runningTransfers() == 0; }));
    for (int i = 0; i < 3; ++i)
        connection->update(0);
    EXPECT_EQ(2u, recorder.outcomes.size());
}

TEST_F(HttpConnectionTest, AReplyAbandonedMidTransferNeverWritesIntoTheNextRequest) {
    eng::Clock::installTestClock(1000, 1700000000);
    // Long enough that only part of it is sent before the stall, and with text unlike "next", so
    // mixed bytes would be seen.
    const std::string old = "{\"state\":\"1\",\"old\":\"" + std::string(4000, 'o') + "\"}";
    server.reply("a/slow", GameReply::stalled(old, 100, 300));
    server.reply("a/b", GameReply::json("next"));
    connection->postToUrl(url("/index.php?c=a&a=slow").c_str(), "v=nmjson");
    // Remembered for the end of the test, which checks that the same handle and worker are still
    // in use. The late bytes are thus kept out without replacing either of them.
    const void* handle = connection->getTransferHandle();
    const std::thread::id worker = connection->getWorkerThreadId();
    // The first bytes of the slow reply are in; the rest follows after the time-out.
    ASSERT_TRUE(pollUntil([&] { return connection->getState() == KvHttpConnection::Receiving; }));
    // Passes the limit of 29 seconds in one step while the reply is half received.
    eng::Clock::advance(30);
    connection->update(0);
    ASSERT_EQ(1u, recorder.outcomes.size());
    EXPECT_EQ(errorText("CURLE_OPERATION_TIMEOUTED"), recorder.outcomes[0].error);

    connection->postToUrl(url("/index.php?c=a&a=b").c_str(), "v=nmjson");
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ("next", recorder.outcomes[1].data);
    // Past the moment the slow reply sends its rest: nothing of it arrives, now or later.
    EXPECT_FALSE(
        pollUntil([&] { return recorder.outcomes.size() > 2; }, [&] { connection->update(0); }, 500));
    // Looks at the buffer as well as the callbacks, since late bytes could be written there
    // without any outcome being reported.
    EXPECT_EQ(std::string("next"), std::string(connection->getData(), connection->getDataLength()));
    EXPECT_EQ(KvHttpConnection::Idle, connection->getState());
    EXPECT_EQ(handle, connection->getTransferHandle());
    EXPECT_EQ(worker, connection->getWorkerThreadId());
}

TEST_F(HttpConnectionTest, OneWorkerAndOneHandleServeEveryRequest) {
    const void* handle = connection->getTransferHandle();
    // The handle exists before the first request is posted.
    ASSERT_NE(nullptr, handle);
    server.reply("a/b", GameReply::json("one"));
    server.reply("a/b", GameReply::json("three"));
    // The middle request goes to a closed port, so a failure between two good requests must not
    // cost the handle or the worker either.
    const std::string urls[] = {url("/index.php?c=a&a=b"),
                                "http://127.0.0.1:" + std::to_string(closedPort()) + "/index.php?c=a&a=b",
                                url("/index.php?c=a&a=b")};
    std::thread::id worker;
    for (std::size_t i = 0; i < 3; ++i) {
        connection->postToUrl(urls[i].c_str(), "v=nmjson");
        // Taken once the first request is posted and compared after every reply.
        if (i == 0) worker = connection->getWorkerThreadId();
        ASSERT_TRUE(waitForOutcomes(i + 1));
        EXPECT_EQ(handle, connection->getTransferHandle()) << i;
        EXPECT_EQ(worker, connection->getWorkerThreadId()) << i;
    }
    // The worker must not be the test's own thread, and the next check excludes the default id,
    // which stands for no thread at all.
    EXPECT_NE(std::this_thread::get_id(), worker);
    EXPECT_NE(std::thread::id(), worker);
    EXPECT_EQ("one", recorder.outcomes[0].data);
    EXPECT_EQ(errorText("CURLE_COULDNT_CONNECT"), recorder.outcomes[1].error);
    EXPECT_EQ("three", recorder.outcomes[2].data);
}

// Posts the next request from inside the reply's callback, as a delegate working through a chain does.
class ChainingRecorder : public Recorder {
public:
    void onHttpRequestComplete(KvHttpConnection* connection, int responseCode, const char* data,
                               std::size_t length) override {
        // Records first, so the reply being handled is counted before the next request changes the
        // connection.
        Recorder::onHttpRequestComplete(connection, responseCode, data, length);
        if (!next.empty()) connection->postToUrl(next.c_str(), "v=nmjson");
        // Cleared so that only one request is chained; otherwise each reply would post another. It
        // comes after the post, which still needs the address.
        next.clear();
    }
    std::string next;
};

TEST_F(HttpConnectionTest, RequestsPostedFromTheCallbackAndAfterAnIdlePauseBothGoOut) {
    ChainingRecorder chain;
    // From here on the outcomes go to chain, so waitForOutcomes, which watches recorder, cannot be
    // used in this test.
    connection->setDelegate(&chain);
    server.reply("a/b", GameReply::json("first"));
    server.reply("a/b", GameReply::json("chained"));
    server.reply("a/b", GameReply::json("after a pause"));
    const std::string route = url("/index.php?c=a&a=b");
    chain.next = route;
    connection->postToUrl(route.c_str(), "v=nmjson");
    // Polled back to back, so the worker is still awake when the chained request is posted.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // No pause between the polls, and a real-time limit in case the chained request is never sent.
    while (chain.outcomes.size() < 2 && std::chrono::steady_clock::now() < deadline)
        connection->update(0);
    ASSERT_EQ(2u, chain.outcomes.size());
    // Long past the worker's wait: it sleeps, and the next post must wake it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    connection->postToUrl(route.c_str(), "v=nmjson");
    ASSERT_TRUE(pollUntil([&] { return chain.outcomes.size() >= 3; }, [&] { connection->update(0); }));
    EXPECT_EQ("first", chain.outcomes[0].data);
    EXPECT_EQ("chained", chain.outcomes[1].data);
    EXPECT_EQ("after a pause", chain.outcomes[2].data);
    EXPECT_EQ(3u, server.requestCount());
    // The chained request and the one after the pause both went over the connection that the first
    // one opened.
    EXPECT_EQ(1u, server.connectionCount());
    // The chain object ends with this function, while the connection lives on until TearDown and
    // must not keep a pointer to it.
    connection->setDelegate(&recorder);
}

} // namespace
} // namespace Korvane
