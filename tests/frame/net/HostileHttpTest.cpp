// The request channel against a hostile server: a gzip bomb, a body far over the reply ceiling and a
// body cut by a close (a zone list too) each end as a failure with the channel's message, the buffer
// never grows past the ceiling, and the channel takes the next request.
#include "HttpPostFixture.h"

#include "FaultyServer.h"

#include "frame/net/KvReplyEnvelope.h"

namespace Korvane {
namespace {

using devserver::Fault;

class HostileHttp : public HttpPostFixture {
protected:
    void SetUp() override {
        HttpPostFixture::SetUp();
        ASSERT_TRUE(faulty.start());
        SetFile::instance()->domin = faulty.host();
    }
    void TearDown() override {
        HttpPostFixture::TearDown();
        faulty.stop();
    }

    // Posts command 56 and runs frames until it is handed back; then checks that a plain request after
    // it succeeds, so the screen that posted it stays usable.
    Delivered postThroughFault(const Fault& fault) {
        faulty.answer("/index.php", fault);
        faulty.answer("/index.php", Fault::plain("{\"state\":\"1\",\"next\":\"ok\"}"));
        RecordingDelegate delegate;
        post(&delegate, 56, "&id=3");
        EXPECT_TRUE(runUntil([&] { return delegate.delivered.size() == 1; }, 20000));
        EXPECT_LE(channel->getConnection()->getDataLength(), KvHttpConnection::kMaxReplyBytes);
        EXPECT_EQ(channel->getChannelState(), KvHttpPost1::Idle);
        EXPECT_TRUE(openBoxes().empty());
        post(&delegate, 2);
        EXPECT_TRUE(runUntil([&] { return delegate.delivered.size() == 2; }, 20000));
        if (delegate.delivered.size() < 2) return Delivered();
        EXPECT_EQ(delegate.delivered[1].status, PostInfo::Success);
        return delegate.delivered[0];
    }

    devserver::FaultyServer faulty;
};

TEST_F(HostileHttp, GzipBombStopsAtTheCeilingAndEndsAsATransportFailure) {
    Delivered d = postThroughFault(Fault::gzipBomb(64 * 1024 * 1024));
    EXPECT_EQ(d.status, PostInfo::TransportError);
    EXPECT_EQ(d.message, text("CURLE_UNKOWN"));
}

TEST_F(HostileHttp, BodyOverTheCeilingIsAbandonedWhileItArrives) {
    Delivered d = postThroughFault(Fault::oversized(100u * 1024 * 1024));
    EXPECT_EQ(d.status, PostInfo::TransportError);
    EXPECT_EQ(d.message, text("CURLE_UNKOWN"));
    // The server was stopped long before it wrote the whole body: the client read no further.
    EXPECT_TRUE(faulty.waitForIdle(5000));
    EXPECT_LT(faulty.lastBytesWritten(), 64u * 1024 * 1024);
}

TEST_F(HostileHttp, BodyCutByACloseIsABrokenReplyNotASuccess) {
    std::string whole = "{\"state\":\"1\",\"build|upbuildlv\":{\"end_time\":99,\"lv\":\"4\"}}";
    Delivered d = postThroughFault(Fault::cutByClose(whole, whole.size() - 12));
    EXPECT_EQ(d.status, PostInfo::ServerError);
    EXPECT_EQ(d.message, text("CURLE_BADSTATE"));
}

TEST_F(HostileHttp, AZoneListCutByACloseGetsTheMessageOfACutReply) {
    std::string whole = "{\"list\":[[1,\"Zone\",\"127.0.0.1\",1],[2,\"Other\",\"127.0.0.2\",1]]}";
    faulty.answer("/qr_server_list.php", Fault::cutByClose(whole, whole.size() - 10));
    channel->setSevListUrl(faulty.url("/qr_server_list.php"));
    RecordingDelegate zones;
    channel->getSevList(&zones);
    ASSERT_TRUE(runUntil([&] { return zones.sevList.size() == 1; }));
    EXPECT_FALSE(zones.sevList[0].first);
    EXPECT_EQ(zones.sevList[0].second, text("CURLE_BADSTATE"));
    EXPECT_FALSE(channel->isSevListBusy());
}

TEST(ReplyEnvelopeCeiling, InflationStopsAtTheCeilingWithoutProducingMore) {
    std::string bomb = devserver::FaultyServer::gzipOf("{\"a\":\"", 'a', 8 * 1024 * 1024, "\"}");
    std::string out = "untouched";
    EXPECT_EQ(KvReplyEnvelope::inflateBounded(bomb.data(), bomb.size(), 1024 * 1024, out),
              KvReplyEnvelope::Inflated::TooLarge);
    EXPECT_EQ(out, "untouched");
    // Exactly at the ceiling is still a whole reply.
    std::string exact = devserver::FaultyServer::gzipOf("{\"a\":\"", 'a', 4096, "\"}");
    EXPECT_EQ(KvReplyEnvelope::inflateBounded(exact.data(), exact.size(), 4096, out),
              KvReplyEnvelope::Inflated::Done);
    EXPECT_EQ(out.size(), 4096u);
    EXPECT_EQ(KvReplyEnvelope::inflateBounded(exact.data(), exact.size(), 4095, out),
              KvReplyEnvelope::Inflated::TooLarge);
}

TEST(ReplyEnvelopeCeiling, ACutTopLevelIsToldApartFromAWholeOne) {
    struct Case {
        const char* text;
        bool whole;
    };
    const Case cases[] = {
        {"{\"state\":\"1\"}", true},
        {"  {\"state\":\"1\",\"o\":{\"k\":\"}\"}}  ", true},
        {"{\"state\":\"1\",\"o\":{\"k\":\"a\\\"}\"}}", true},
        {"{\"state\":\"1\",\"o\":{\"k\":1}", false},
        {"{\"state\":\"1\",\"k\":\"}", false},
        {"{", false},
        {"<html>error</html>", true}, // not an object: the state check judges it
        {"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KvReplyEnvelope::isWholeObject(c.text), c.whole) << c.text;
}

TEST(ReplyEnvelopeCeiling, UpdateBlocksAreFoundPastManyEscapes) {
    std::string reply = "{\"state\":\"1\",\"n\":\"";
    for (int i = 0; i < 20000; ++i)
        reply += "\\u4e2d";
    reply += "\",\"Errand|upCurErrandInfo\":{},\"Package|upPackage\\u0049tem\":{}}";
    EXPECT_EQ(KvReplyEnvelope::blocksIn(reply), KvReplyEnvelope::ErrandBlock);
}

} // namespace
} // namespace Korvane
