// The test kit's hostile replies: what the screens' hostile-reply tests are fed.
#include "support/HostileReplies.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using KvTestKit::hostileReplies;
using KvTestKit::HostileReply;

// Builds altered variants of a JSON reply and finds single ones by their description, a path into
// the reply followed by the change made there. The bodies found are compared with an exact text, a
// fragment or a size, and a second test checks that equal input gives equal variants in equal
// order. The lookup returns a pointer into the caller's vector, or null when nothing matches, so
// the vector must stay alive and unchanged while the pointer is in use.
const HostileReply* find(const std::vector<HostileReply>& all, const std::string& what) {
    auto it = std::find_if(all.begin(), all.end(), [&](const HostileReply& r) { return r.what == what; });
    return it == all.end() ? nullptr : &*it;
}

TEST(HostileRepliesTest, MembersInsideJsonTextsAndListsAreMutatedInPlace) {
    const std::string reply =
        R"({"state":1,"game|info":"{\"list\":[{\"id\":\"12\",\"cost\":\"1,2\"}],\"n\":3}"})";
    std::vector<HostileReply> all = hostileReplies(reply, 10000);

    // In these paths "~" follows a member whose string is itself JSON, and the rest of the path
    // lies inside that inner text.
    const HostileReply* removed = find(all, "reply.game|info~.n: removed");
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->body, R"({"state":1,"game|info":"{\"list\":[{\"id\":\"12\",\"cost\":\"1,2\"}]}"})");
    const HostileReply* negative = find(all, "reply.game|info~.list[0].id: -1");
    ASSERT_NE(negative, nullptr);
    EXPECT_NE(negative->body.find(R"(\"id\":\"-1\")"), std::string::npos);
    const HostileReply* huge = find(all, "reply.game|info~.list: 10,000 elements");
    ASSERT_NE(huge, nullptr);
    // The sample's one element takes 32 bytes with its escapes, so 10,000 of that size clear this
    // bound of 200,000 bytes, while a short list cannot.
    EXPECT_GT(huge->body.size(), 10000u * 20);
    const HostileReply* parts = find(all, "reply.game|info~.list[0].cost: 10,000 parts");
    ASSERT_NE(parts, nullptr);
    EXPECT_NE(parts->body.find("1,1,1,1"), std::string::npos);
    EXPECT_NE(find(all, "reply.game|info: cut JSON text"), nullptr);
    EXPECT_NE(find(all, "empty body"), nullptr);
}

TEST(HostileRepliesTest, TheSameReplyGivesTheSameVariantsWithinTheLimit) {
    const std::string reply = R"({"state":1,"a|b":"[1,2,3]","c":{"d":[4,5],"e":"x:y"}})";
    std::vector<HostileReply> first = hostileReplies(reply, 20);
    std::vector<HostileReply> again = hostileReplies(reply, 20);
    ASSERT_EQ(first.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].what, again[i].what);
        EXPECT_EQ(first[i].body, again[i].body);
    }
    // Text that is not JSON has no members to change, yet it still gives five variants.
    EXPECT_EQ(hostileReplies("not json").size(), 5u);
}

} // namespace
