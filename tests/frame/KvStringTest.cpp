// The string object and the text helpers that split the server's fields.
#include "frame/KvString.h"

#include "frame/KvBase64.h"
#include "frame/KvMD5.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstring>

using Korvane::KvString;

namespace {

// Texts made by the static creators and by methods such as substr belong to the autorelease pool,
// so the tests use them without releasing them. They stay valid until this drain, and no test may
// keep such a pointer beyond it.
class KvStringTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

// Copies the texts out so that they can be compared by value. The cast is unchecked, so the array
// must hold nothing but KvString objects.
std::vector<std::string> pieces(const eng::Array* array) {
    std::vector<std::string> out;
    for (eng::Ref* item : *array)
        out.push_back(static_cast<KvString*>(item)->m_text);
    return out;
}

} // namespace

TEST_F(KvStringTest, FormatNeverCutsLongTexts) {
    // The result has 10005 characters: one bracket, the 10000 of the argument and "|42]". A
    // formatter with a smaller fixed buffer would cut it.
    std::string big(10000, 'x');
    KvString* s = KvString::format("[%s|%d]", big.c_str(), 42);
    EXPECT_EQ(s->m_text, "[" + big + "|42]");
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(s));
    EXPECT_EQ(KvString::format("&id=%d", 7)->m_text, "&id=7");
    EXPECT_EQ(KvString::format("%s", "")->m_text, "");
}

TEST_F(KvStringTest, CreatorsCopyAndAcceptNull) {
    EXPECT_EQ(KvString::stringWithCString(nullptr)->m_text, "");
    EXPECT_EQ(KvString::stringWithCString("abc")->m_text, "abc");
    // A directly constructed string starts with one reference and stays out of the pool. That
    // matters for objects on the stack, which the pool must not release.
    KvString owned("x");
    EXPECT_EQ(owned.getReferenceCount(), 1u);
    EXPECT_FALSE(eng::AutoreleasePool::instance().contains(&owned));
}

TEST_F(KvStringTest, Substr) {
    KvString s("hello");
    // The second argument is a length, not an end index: 1 and 3 give "ell". A length beyond the
    // end is clipped.
    EXPECT_EQ(s.substr(1, 3)->m_text, "ell");
    EXPECT_EQ(s.substr(3, 100)->m_text, "lo");
    EXPECT_EQ(s.substr(5, 1)->m_text, "");
    // A start past the end or below zero gives an empty text, whereas std::string::substr would
    // throw.
    EXPECT_EQ(s.substr(9, 1)->m_text, "");
    EXPECT_EQ(s.substr(-1, 2)->m_text, "");
}

TEST_F(KvStringTest, Trimming) {
    struct Case {
        const char* in;
        const char* out;
        int op; // 0 trimStart, 1 trimEnd, 2 trim('0'), 3 trimEnd(","), 4 trimEnd("ab")
    };
    // Without an argument the trims remove spaces, tabs and line breaks from their own side only.
    // The form taking a character works on both ends, so "00700" becomes "7", and a text made up
    // of nothing else becomes empty.
    const Case cases[] = {
        {" \t\r\nab c ", "ab c ", 0},
        {"   ", "", 1},
        {"ab \r\n\t", "ab", 1},
        {"00700", "7", 2},
        {"000", "", 2},
        {"1,2,,,", "1,2", 3},
        {",", "", 3},
        {"xab", "xab", 4},
        {"xaz", "x", 4},
        {"", "", 1},
    };
    // The trims change the string in place, so a new one is built for each row and its own text is
    // checked afterwards.
    for (const Case& c : cases) {
        KvString s(c.in);
        switch (c.op) {
        case 0:
            s.trimStart();
            break;
        case 1:
            s.trimEnd();
            break;
        case 2:
            s.trim('0');
            break;
        case 3:
            s.trimEnd(",");
            break;
        case 4:
            s.trimEnd("ab");
            break;
        }
        EXPECT_EQ(s.m_text, c.out) << "input '" << c.in << "' op " << c.op;
    }
}

TEST_F(KvStringTest, ReplaceTouchesEachOriginalOccurrenceOnce) {
    struct Case {
        const char* in;
        const char* pattern;
        const char* text;
        const char* out;
    };
    // Inserted text is not searched again: replacing "a" by "aa" in "aaa" gives six letters and
    // then ends. An empty pattern leaves the text as it is.
    const Case cases[] = {
        {"a %0 b %0", "%0", "[%0]", "a [%0] b [%0]"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abcabc", "bc", "", "aa"},
        {"none", "x", "y", "none"},
        {"keep", "", "y", "keep"},
        {"%0%1", "%1", "Z", "%0Z"},
    };
    for (const Case& c : cases) {
        KvString s(c.in);
        s.replace(c.pattern, c.text);
        EXPECT_EQ(s.m_text, c.out) << c.in;
    }
}

TEST_F(KvStringTest, AppendEqualityAndHash) {
    KvString s("n");
    // append returns the string itself, which allows chaining. Numbers are added in decimal
    // without a separator: "n", "65535" and "0" give "n655350".
    s.append(65535)->append(0);
    EXPECT_EQ(s.m_text, "n655350");

    KvString word("Hello");
    EXPECT_FALSE(word.isEqualToString(nullptr));
    EXPECT_TRUE(word.isEqualToString("Hello"));
    EXPECT_FALSE(word.isEqualToString("hello"));
    // The second argument turns off case sensitivity, but the lengths must still agree, so "hELL"
    // does not match as a prefix.
    EXPECT_TRUE(word.isEqualToString("hELLO", true));
    EXPECT_FALSE(word.isEqualToString("hELL", true));

    EXPECT_EQ(KvString("").getHash(), 0u);
    // The hash starts at 0 and, for each byte, multiplies by 131 and adds the byte: 97 * 131 + 98
    // = 12805 for "ab".
    EXPECT_EQ(KvString("ab").getHash(), 97u * 131u + 98u);
    // Wraps at 32 bits and clears the top bit.
    std::uint32_t h = 0;
    // Bytes are taken as unsigned. Read as signed, values from 0x80 upwards would be subtracted
    // and give another hash.
    for (unsigned char b : std::string("\xff\xfe\xfd\xfc\xfb\xfa"))
        h = h * 131u + b;
    EXPECT_EQ(KvString("\xff\xfe\xfd\xfc\xfb\xfa").getHash(), h & 0x7FFFFFFFu);
}

TEST_F(KvStringTest, SpliteObjectPieces) {
    // An empty text gives no pieces here, whereas spliteStr below gives one empty piece. The flag
    // drops empty pieces between separators but keeps the one after a trailing separator.
    EXPECT_TRUE(KvString("").splite(",", false)->empty());
    EXPECT_EQ(pieces(KvString("a,,b,").splite(",", false)), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(pieces(KvString("a,,b,").splite(",", true)), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(pieces(KvString("a::b").splite("::", false)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(KvStringTest, SpliteToSetCountsFoldedPieces) {
    std::set<std::string> out;
    // The result counts the pieces read, including those the set folds together: b, a and b make 3
    // although the set holds two. The empty piece after the last separator is not counted, but a
    // leading one is, as ",x" shows.
    EXPECT_EQ(KvString::spliteToSet("b,a,b,", &out, ','), 3);
    EXPECT_EQ(out, (std::set<std::string>{"a", "b"}));
    out.clear();
    EXPECT_EQ(KvString::spliteToSet("", &out, ','), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(KvString::spliteToSet(",x", &out, ','), 2);
    EXPECT_EQ(out, (std::set<std::string>{"", "x"}));
}

TEST_F(KvStringTest, Join) {
    // A vector keeps its order and duplicates, while a set is joined in ascending order.
    std::vector<unsigned short> v{3, 1, 3};
    EXPECT_EQ(KvString::join(&v, '|')->m_text, "3|1|3");
    std::set<unsigned short> s{9, 2};
    EXPECT_EQ(KvString::join(&s, ',')->m_text, "2,9");
    std::vector<unsigned short> none;
    EXPECT_EQ(KvString::join(&none, ',')->m_text, "");
}

TEST(TextHelpers, SpliteStrAppendsEveryPiece) {
    struct Case {
        const char* in;
        std::vector<std::string> out;
    };
    // A text with n separators always gives n + 1 pieces, so fields keep their positions even when
    // some are empty. Splitting by bytes is harmless for the Chinese row, because UTF-8 never uses
    // an ASCII byte inside a longer character.
    const Case cases[] = {
        {"", {""}},      {"1|2", {"1", "2"}},         {"1||2", {"1", "", "2"}}, {"1|2|", {"1", "2", ""}},
        {"|", {"", ""}}, {"中文|字", {"中文", "字"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        Korvane::spliteStr(c.in, out, '|');
        EXPECT_EQ(out, c.out) << c.in;
    }
    // Pieces are added after what the vector already holds; a caller that reuses a vector has to
    // clear it first.
    std::vector<std::string> kept{"old"};
    Korvane::spliteStr("a", kept, ',');
    EXPECT_EQ(kept, (std::vector<std::string>{"old", "a"}));
}

TEST(TextHelpers, StrCut) {
    EXPECT_TRUE(Korvane::strCut("", ",;").empty());
    // Each character of the second argument is a separator in its own right; the two are not
    // matched as one sequence.
    EXPECT_EQ(Korvane::strCut("1,2;3", ",;"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Korvane::strCut("1,,2;", ",;"), (std::vector<std::string>{"1", "", "2", ""}));
}

TEST(TextHelpers, ColourAndDigits) {
    // Red is in the highest of the three bytes and blue in the lowest. Bits above the low 24 are
    // ignored, so the second value gives the same colour as the first.
    EXPECT_EQ(Korvane::dwordToRGB(0xFF8000), eng::Color3B(255, 128, 0));
    EXPECT_EQ(Korvane::dwordToRGB(0xAB00FF8000ull), eng::Color3B(255, 128, 0));
    EXPECT_EQ(Korvane::dwordToRGB(0x0000FF), eng::Color3B(0, 0, 255));
    char buf[16];
    // The return value is the number of digits without the terminating zero, and zero itself takes
    // one digit.
    EXPECT_EQ(Korvane::itoa(1234, buf), 4);
    EXPECT_STREQ(buf, "1234");
    EXPECT_EQ(Korvane::itoa(0, buf), 1);
    EXPECT_STREQ(buf, "0");
}

TEST(TextCodecs, Md5MatchesTheReferenceVectors) {
    // The last message has 80 bytes, more than one 64-byte MD5 block, so it also checks that state
    // is carried from block to block.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Korvane::KvMD5::MD5(c.first)->m_text, c.second) << c.first;
    EXPECT_EQ(Korvane::KvMD5::MD5(nullptr)->m_text, "d41d8cd98f00b204e9800998ecf8427e");
    // This test has no fixture to drain the pool, so it does so itself.
    eng::AutoreleasePool::instance().drain();
}

TEST(TextCodecs, Base64RoundTripsAndBreaksLines) {
    // The lengths cover each remainder of three: one leftover byte ends in "==", two end in "=",
    // and full groups need no padding.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Korvane::KvBase64::Encode(reinterpret_cast<const unsigned char*>(c.first.data()), c.first.size()),
            c.second);
        std::string back;
        EXPECT_EQ(Korvane::KvBase64::Decode(c.second.data(), c.second.size(), back), c.first.size());
        EXPECT_EQ(back, c.first);
    }
    // 100 bytes encode to 136 characters. One line break after the first 76 leaves 60 on the
    // second line, with no break at the end. The decoder has to skip that break to get the 100
    // bytes back.
    std::string long_(100, '\xAB');
    std::string encoded =
        Korvane::KvBase64::Encode(reinterpret_cast<const unsigned char*>(long_.data()), 100);
    // This must be fatal, because substr throws when its start lies past the end.
    ASSERT_GT(encoded.size(), 78u);
    EXPECT_EQ(encoded.substr(76, 2), "\r\n");
    EXPECT_EQ(encoded.find("\r\n", 78), std::string::npos);
    std::string back;
    EXPECT_EQ(Korvane::KvBase64::Decode(encoded.data(), encoded.size(), back), 100u);
    EXPECT_EQ(back, long_);
}
