/*
 * Checks UTF-8 decoding against expected code points, with each malformed byte giving its own
 * U+FFFD, and then encoding by a round trip.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

using eng::Utf8;

TEST(Utf8, DecodesAndReplacesMalformedBytesOneAtATime) {
    // One input is written as two literals because a hex escape runs on through every hex digit,
    // so an "a" straight after \xe4 would become part of it.
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"ab", U"ab"},
        {"\xe4\xb8\xad\xe6\x96\x87", U"中文"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"a\xe4\xb8", U"a\uFFFD\uFFFD"}, // cut inside a character
        {"\xe4"
         "a",
         U"\uFFFDa"},                  // continuation missing
        {"\x80\xff", U"\uFFFD\uFFFD"}, // stray continuation and invalid lead
        {"", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, Utf8::decode(c.in)) << c.in;
    // These encode to 1, 3, 4 and 2 bytes, so every UTF-8 length is covered.
    for (char32_t code : {char32_t(0x41), char32_t(0x4e2d), char32_t(0x1F600), char32_t(0x7ff)})
        EXPECT_EQ(std::u32string(1, code), Utf8::decode(Utf8::encode(code)));
}
