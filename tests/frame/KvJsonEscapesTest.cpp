// Giving back the JSON reader's placeholders in one pass gives what the three passes give, where
// placeholders touch, overlap by their '#', nest in broken ones or crowd a text.
#include "frame/KvJsonEscapes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Korvane::KvJsonEscapes::assignRestored;
using Korvane::KvJsonEscapes::assignRestoredInPasses;

std::string restored(const std::string& text) {
    std::string out = "left over";
    assignRestored(out, text.data(), text.size());
    return out;
}

TEST(KvJsonEscapes, PlaceholdersSharingAHashGoBackInThePassesOrder) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a#(SLASH)#b#(QUOTE2)#c#(QUOTE1)#d", "a\\b\"c'd"},
        // The earlier pass takes the shared '#', whatever stands first.
        {"#(QUOTE1)#(SLASH)#", "#(QUOTE1)\\"},
        {"#(QUOTE2)#(QUOTE1)#", "#(QUOTE2)'"},
        {"#(SLASH)#(QUOTE2)#", "\\(QUOTE2)#"},
        // The same kind twice over one '#': the left one.
        {"#(SLASH)#(SLASH)#", "\\(SLASH)#"},
        {"#(SLASH)##(SLASH)#", "\\\\"},
        {"#(SLASH#(QUOTE1)#)#", "#(SLASH')#"},
        {"#(SLASH)", "#(SLASH)"},
        {std::string("#(\0SLASH)#", 10), std::string("#(\0SLASH)#", 10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(restored(c.in), c.out) << c.in;
        std::string passes;
        assignRestoredInPasses(passes, c.in.data(), c.in.size());
        EXPECT_EQ(passes, c.out) << c.in;
    }
}

// Texts made of placeholders, their pieces and plain bytes, many with more places than the one pass
// keeps room for.
TEST(KvJsonEscapes, OnePassMatchesThePassesOnCrowdedTexts) {
    const char* pieces[] = {"#(SLASH)#", "#(QUOTE1)#", "#(QUOTE2)#", "#(", "#",  ")#", "(SLASH)#",
                            "(QUOTE1)#", "QUOTE2)#",   "x",          " ",  "\\", "'"};
    std::mt19937 random(58);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        std::string expected;
        assignRestoredInPasses(expected, text.data(), text.size());
        ASSERT_EQ(restored(text), expected) << text;
    }
}

} // namespace
