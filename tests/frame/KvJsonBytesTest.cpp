// The reader's byte searches find what a byte-by-byte look finds, for every byte value at every place
// in and around a sixteen-byte step, and stop at the end of the text.
#include "frame/KvJsonBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace Korvane::KvJsonBytes;

bool isStop(unsigned char b) {
    return std::strchr("[]{},:\"'", b) != nullptr && b != 0;
}

std::size_t firstStop(const std::string& s, std::size_t from) {
    while (from < s.size() && !isStop(static_cast<unsigned char>(s[from])))
        ++from;
    return from;
}

std::size_t firstHigh(const std::string& s, std::size_t from) {
    while (from < s.size() && static_cast<unsigned char>(s[from]) < 0x80)
        ++from;
    return from;
}

TEST(KvJsonBytes, EveryByteValueAtEveryPlaceIsFoundAsAByteByByteLookFindsIt) {
    bool stop[256] = {};
    for (int b = 0; b < 256; ++b)
        stop[b] = isStop(static_cast<unsigned char>(b));
    // A filler that holds no stop, no high byte and no 'a'; lengths across one and two steps.
    for (std::size_t length : {5u, 16u, 17u, 40u}) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int b = 1; b < 256; ++b) {
                std::string s(length, '7');
                s[at] = static_cast<char>(b);
                for (std::size_t from : {std::size_t{0}, at, length - 1}) {
                    const auto where = [&] {
                        return "byte " + std::to_string(b) + " at " + std::to_string(at);
                    };
                    EXPECT_EQ(findStop(s.data(), from, s.size(), stop), firstStop(s, from)) << where();
                    EXPECT_EQ(findHigh(s.data(), from, s.size()), firstHigh(s, from)) << where();
                    const char* found = findByte(s.data(), from, s.size(), static_cast<char>(b));
                    const std::size_t expected = s.find(static_cast<char>(b), from);
                    EXPECT_EQ(found ? static_cast<std::size_t>(found - s.data()) : std::string::npos,
                              expected)
                        << where();
                }
            }
        }
    }
}

TEST(KvJsonBytes, TheSearchesStopAtTheEndOfTheTextAndNotAtTheBytesBehindIt) {
    // The bytes past the given end hold everything searched for.
    const std::string s = "1234567890abcdefghij\"[{\xC3";
    bool stop[256] = {};
    for (int b = 0; b < 256; ++b)
        stop[b] = isStop(static_cast<unsigned char>(b));
    for (std::size_t n : {0u, 3u, 16u, 20u}) {
        EXPECT_EQ(findStop(s.data(), 0, n, stop), n);
        EXPECT_EQ(findHigh(s.data(), 0, n), n);
        EXPECT_EQ(findByte(s.data(), 0, n, '"'), nullptr);
    }
}

} // namespace
