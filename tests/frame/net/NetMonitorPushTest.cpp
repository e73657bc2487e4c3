// System push texts: split at "|" and checked before any field is used; notice texts filled without
// printf.
#include "frame/net/KvPushMessage.h"

#include <gtest/gtest.h>

using namespace Korvane;

// Checks KvPushMessage in two stages: parse() needs only a numeric first field, and the getter for
// each kind of push then checks the fields it hands out. A damaged body therefore passes parse()
// and is refused by its getter. The last test covers fillText, which puts arguments into a
// notice's format.
TEST(NetMonitorPush, TopUpNeedsUserGoldAndVipMoney) {
    struct Case {
        const char* text;
        bool ok;
        int uid, gold, vip;
    } cases[] = {
        {"2|77:300:30", true, 77, 300, 30},
        {"2|77:300:30|extra", true, 77, 300, 30},
        {"2|77:300", false, 0, 0, 0},
        {"2|77:3x0:30", false, 0, 0, 0},
        {"2|", false, 0, 0, 0},
        {"2", false, 0, 0, 0},
        {"2|77:99999999999:30", false, 0, 0, 0},
    };
    // Fields after the body are ignored, but a missing part, a stray letter as in 3x0 or a number
    // too big for an int makes topUp refuse the whole push.
    for (const Case& c : cases) {
        KvPushMessage push;
        ASSERT_TRUE(push.parse(c.text)) << c.text;
        EXPECT_EQ(push.getType(), KvPushMessage::Type::TopUp) << c.text;
        int uid = 0, gold = 0, vip = 0;
        EXPECT_EQ(push.topUp(uid, gold, vip), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(uid, c.uid);
            EXPECT_EQ(gold, c.gold);
            EXPECT_EQ(vip, c.vip);
        }
    }
}

TEST(NetMonitorPush, PushWithoutNumericTypeIsRefused) {
    // The type must be the very first field: "|2|77:1:1" fails because the text before its first
    // bar is empty.
    for (const char* text : {"", "|2|77:1:1", "x|1", "%s%s%n|1"}) {
        KvPushMessage push;
        EXPECT_FALSE(push.parse(text)) << text;
    }
}

TEST(NetMonitorPush, OtherPushesCheckTheirFields) {
    KvPushMessage push;
    int a = 0, b = 0, c = 0;
    std::string text;
    std::vector<std::string> list;

    ASSERT_TRUE(push.parse("4|12|2|0|1"));
    ASSERT_TRUE(push.cityCaptured(a, b, c));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);
    // The same object parses each text, so the fifth field of the previous push must not survive
    // to complete this shorter one.
    ASSERT_TRUE(push.parse("4|12|2|0"));
    EXPECT_FALSE(push.cityCaptured(a, b, c));

    ASSERT_TRUE(push.parse("5|77|340"));
    ASSERT_TRUE(push.ownHp(a, b));
    EXPECT_EQ(b, 340);
    ASSERT_TRUE(push.parse("5|77"));
    EXPECT_FALSE(push.ownHp(a, b));

    ASSERT_TRUE(push.parse("1|5:2:1700000000"));
    ASSERT_TRUE(push.tributeShip(text));
    EXPECT_EQ(text, "5:2:1700000000");
    ASSERT_TRUE(push.parse("1|5:2"));
    EXPECT_FALSE(push.tributeShip(text));

    ASSERT_TRUE(push.parse("6|2|6|Ann:101:102"));
    ASSERT_TRUE(push.marquee(a, b, text, list));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(text, "Ann:101:102");
    // The third field is returned twice, whole in text and split at the colons in list.
    EXPECT_EQ(list, (std::vector<std::string>{"Ann", "101", "102"}));
    ASSERT_TRUE(push.parse("6|2|6"));
    EXPECT_FALSE(push.marquee(a, b, text, list));
}

TEST(NetMonitorPush, NoticeTextIsFilledWithoutPrintf) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"%s got %s", {"Ann", "a sword"}, "Ann got a sword"},
        {"%s won %d", {"Bob", "7"}, "Bob won 7"},
        {"%s and %s", {"only"}, "only and "},
        {"100%% sure, %x %n", {"a"}, "100% sure, %x %n"},
        {"%s", {"%s%n%d"}, "%s%n%d"},
        {"trailing %", {}, "trailing %"},
    };
    // A missing argument becomes empty text, %% becomes one percent sign, and other marks such as
    // %x stay as written. Inserted arguments are not scanned again, so "%s%n%d" comes out
    // unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(KvPushMessage::fillText(c.format, c.args), c.expected) << c.format;
}
