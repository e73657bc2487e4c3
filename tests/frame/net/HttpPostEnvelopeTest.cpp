// The envelope's text readers on replies cut short or shaped oddly: nothing reads past the end.
#include "frame/net/KvReplyEnvelope.h"

#include "GameServer.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

TEST(HttpPostEnvelope, ReportKeyAndArgumentsAreReadWithinTheReply) {
    struct Case {
        const char* reply;
        const char* key;
        // Brackets count only outside strings: the ] after x in the second row belongs to the
        // text, so the array ends at the last one. An array cut short gives an empty text, while a
        // key cut short is returned as far as it came.
        const char* args;
    } cases[] = {
        {"{\"state\":\"0\",\"args\":[\"3\"],\"reportMsg\":\"report_msg_151\"}", "report_msg_151", "[\"3\"]"},
        {"{\"state\":\"0\",\"args\":[\"a\\\"b,c\",\"x]\"],\"reportMsg\":\"report_msg_6\"}", "report_msg_6",
         "[\"a\\\"b,c\",\"x]\"]"},
        {"{\"state\":\"0\",\"args\":[[1,2],{\"a\":\"]\"}],\"reportMsg\":\"k\"}", "k",
         "[[1,2],{\"a\":\"]\"}]"},
        {"{\"state\": \"0\", \"args\": [1], \"reportMsg\": \"spaced\"}", "spaced", "[1]"},
        {"{\"state\":\"0\",\"reportMsg\":\"cut", "cut", ""},
        {"{\"state\":\"0\",\"args\":[\"open", "", ""},
        {"{\"state\":\"0\",\"reportMsg\":", "", ""},
        {"{\"state\":\"0\",\"reportMsg\":7}", "", ""},
        {"reportMsg", "", ""},
        {"\"args\":", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, KvReplyEnvelope::reportKey(c.reply)) << c.reply;
        EXPECT_EQ(c.args, KvReplyEnvelope::argsText(c.reply)) << c.reply;
    }
}

// Filling is one pass and reads a single digit after the percent sign. %1 puts in the argument %0,
// which then stays as it is, and %10 reads as %1 followed by a 0, giving %00.
TEST(HttpPostEnvelope, PlaceholdersAreFilledOnceAndNeverFromAnArgument) {
    const std::vector<std::string> args = {"A", "%0", "C"};
    struct Case {
        const char* text;
        const char* filled;
    } cases[] = {
        {"%0 and %1 and %2", "A and %0 and C"},
        {"%0%0", "AA"},
        {"%3 stays", "%3 stays"},
        {"%10 gold", "%00 gold"},
        {"100%", "100%"},
        {"%", "%"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filled, KvReplyEnvelope::fillPlaceholders(c.text, args)) << c.text;
}

TEST(HttpPostEnvelope, GzipIsInflatedWholeOrNotAtAll) {
    std::string text(300000, 'x');
    std::string packed = devserver::GameServer::gzip(text);
    std::string out = "untouched";
    ASSERT_TRUE(KvReplyEnvelope::inflateGzip(packed.data(), static_cast<unsigned>(packed.size()), out));
    EXPECT_EQ(text.size(), out.size());
    EXPECT_TRUE(out == text);

    // Half a stream starts like gzip but has no end. It must be refused with out left as it was,
    // not holding a half-inflated text.
    std::string cut = packed.substr(0, packed.size() / 2);
    out = "untouched";
    EXPECT_FALSE(KvReplyEnvelope::inflateGzip(cut.data(), static_cast<unsigned>(cut.size()), out));
    EXPECT_EQ("untouched", out);
    EXPECT_FALSE(KvReplyEnvelope::inflateGzip("{\"state\":\"1\"}", 13, out));
    EXPECT_FALSE(KvReplyEnvelope::inflateGzip("\x1f", 1, out));
    EXPECT_FALSE(KvReplyEnvelope::inflateGzip(nullptr, 0, out));
}

// The result is a mask, and different names may set the same bit: Package|upPackageItem and
// Equipment|upItemsInfo both give ItemBlock.
TEST(HttpPostEnvelope, UpdateBlocksAreFoundByName) {
    using E = KvReplyEnvelope;
    const std::pair<const char*, int> cases[] = {
        {"{\"Errand|upCurErrandInfo\":{}}", E::ErrandBlock},
        {"{\"Depot|getDepotUpResInfo\":{},\"Package|upPackageItem\":[]}", E::DepotBlock | E::ItemBlock},
        {"{\"depot|getdepotinfo\":1,\"Equipment|upItemsInfo\":1,\"Errand|upCurErrandInfo\":1}",
         E::ErrandBlock | E::DepotBlock | E::ItemBlock},
        {"{\"build|upbuildlv\":{}}", 0},
        // Escapes are blanked before the search, as the server's block names never hold one.
        {"{\"Errand|up\\uCurErrandInfo\":1}", 0},
    };
    for (auto& [reply, mask] : cases)
        EXPECT_EQ(mask, KvReplyEnvelope::blocksIn(reply)) << reply;
}

} // namespace
} // namespace Korvane
