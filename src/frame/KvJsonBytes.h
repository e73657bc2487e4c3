// Byte searches shared by the JSON reader's scans: sixteen bytes looked at together where the machine
// has SSE2 (every x86-64 one), eight together in a plain word elsewhere, for the short distances most
// quoted parts and words span. Both forms give the same answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)

// One bit per byte of the sixteen at p that equals c.
inline unsigned equalMask16(const char* p, char c) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}

// One bit per byte of the sixteen at p that is 0x80 or above.
inline unsigned highMask16(const char* p) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

// One bit per byte of the sixteen at p that ends a bare word: a bracket, a brace, a comma, a colon or
// a quote. Setting the 0x20 bit folds '[' onto '{' and ']' onto '}'.
inline unsigned stopMask16(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    const __m128i brackets =
        _mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{')), _mm_cmpeq_epi8(folded, _mm_set1_epi8('}')));
    const __m128i marks =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(':')));
    const __m128i quotes =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\'')));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(brackets, marks), quotes)));
}

// The first byte at or after from that ends a bare word, or n. stop marks the same bytes one by one.
inline std::size_t findStop(const char* s, std::size_t from, std::size_t n, const bool* stop) {
    std::size_t i = from;
    for (; i + 16 <= n; i += 16) {
        if (const unsigned found = stopMask16(s + i))
            return i + static_cast<std::size_t>(__builtin_ctz(found));
    }
    while (i < n && !stop[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
}

// The first c in [from, n), or null.
inline const char* findByte(const char* s, std::size_t from, std::size_t n, char c) {
    std::size_t i = from;
    for (; i + 16 <= n; i += 16) {
        if (const unsigned found = equalMask16(s + i, c))
            return s + i + static_cast<std::size_t>(__builtin_ctz(found));
    }
    for (; i < n; ++i) {
        if (s[i] == c) return s + i;
    }
    return nullptr;
}

// The first byte of 0x80 or above in [from, n), or n.
inline std::size_t findHigh(const char* s, std::size_t from, std::size_t n) {
    std::size_t i = from;
    for (; i + 16 <= n; i += 16) {
        if (const unsigned found = highMask16(s + i))
            return i + static_cast<std::size_t>(__builtin_ctz(found));
    }
    while (i < n && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

#else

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

// The first byte of 0x80 or above in [from, n), or n.
inline std::size_t findHigh(const char* s, std::size_t from, std::size_t n) {
    std::size_t i = from;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s + i, 8);
        if (const std::uint64_t high = word & kTopBits)
            return i + static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
    }
    while (i < n && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// The first byte at or after from that ends a bare word, or n. stop marks those bytes.
inline std::size_t findStop(const char* s, std::size_t from, std::size_t n, const bool* stop) {
    std::size_t i = from;
    while (i < n && !stop[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
}

#endif

} // namespace KvJsonBytes
} // namespace Korvane
