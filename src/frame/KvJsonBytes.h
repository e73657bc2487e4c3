// Byte searches shared by the JSON reader's scans: eight bytes looked at together, for the short
// distances most quoted parts and words span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Korvane {
namespace KvJsonBytes {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the eight-byte scans read the first byte lowest");

// The top bit of each byte of word that equals c. Only the lowest bit set is exact, the only one read.
inline std::uint64_t bytesEqual(std::uint64_t word, std::uint64_t c) {
    const std::uint64_t x = word ^ c;
    return (x - kEveryByte) & ~x & kTopBits;
}

// The first c in [from, n), or null. Eight bytes at a time for the short distances most quoted
// parts span, then the library search.
inline const char* findByte(const char* s, std::size_t from, std::size_t n, char c) {
    const std::uint64_t pattern = kEveryByte * static_cast<unsigned char>(c);
    const std::size_t near = n - from > 64 ? from + 64 : n;
    std::size_t i = from;
    for (; i + 8 <= near; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s + i, 8);
        if (const std::uint64_t found = bytesEqual(word, pattern))
            return s + i + static_cast<std::size_t>(__builtin_ctzll(found)) / 8;
    }
    return static_cast<const char*>(std::memchr(s + i, c, n - i));
}

} // namespace KvJsonBytes
} // namespace Korvane
