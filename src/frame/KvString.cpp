/*
 * Implements a mutable text object and separator-based splitting and joining, with two layers of
 * recycling beneath. A deleted object's block goes back to a block cache, while the heap room of
 * its characters goes into per-thread lists by size class, from which KvTextRoom::reserve hands it
 * out again. The trims, replace and append change the text in place and return the same object for
 * chaining; substr, splite, format and the joiners build new objects. The free functions at the
 * end work on plain strings and share no state.
 */
#include "frame/KvString.h"

#include "frame/KvTextRoom.h"

#include "engine/BlockCache.h"

#include "engine/Array.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Korvane {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Folds ASCII letters only, whatever the locale; the bytes of multi-byte UTF-8 characters pass
// through unchanged.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Serves both join overloads. The separator goes before each number but the first, so 3, 7 and 12
// with ',' give "3,7,12"; null or empty numbers give an empty text.
template <typename Container> KvString* joinNumbers(const Container* numbers, char sep) {
    KvString* result = new KvString();
    result->autorelease();
    if (!numbers) return result;
    bool first = true;
    for (unsigned short n : *numbers) {
        if (!first) result->m_text.push_back(sep);
        first = false;
        result->append(n);
    }
    return result;
}

// A large reply walked in full holds some tens of thousands of texts until the pool drains: room
// for all of them, so a walk costs no heap call for its text objects in steady state.
constexpr std::size_t kTextBlocks = 65536;
using TextBlocks = eng::BlockCache<sizeof(KvString), kTextBlocks>;

// Rooms from 16 bytes (past the text's own short room) to 4 KB, by powers of two, each class holding
// at most about kRoomBytes and kMostRooms rooms.
constexpr std::size_t kShortestRoom = 16;
constexpr std::size_t kRoomClasses = 9;
constexpr std::size_t kRoomBytes = 512u << 10;
constexpr std::size_t kMostRooms = 4096;

struct Rooms {
    std::vector<std::string> spare[kRoomClasses];
    ~Rooms() { gone() = true; }
    // Never destroyed, so a text dropped after the rooms (at exit) can still ask.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }
};

// The flag is read first because this thread's lists must not be touched once destroyed; callers
// then get null and leave the text to the ordinary heap.
Rooms* rooms() {
    if (Rooms::gone()) return nullptr;
    thread_local Rooms r;
    return &r;
}

// The class whose every room holds at least length bytes; kRoomClasses when none does.
std::size_t classAtLeast(std::size_t length) {
    // Rounds up: a length of 100 stops at class 3, rooms of 128 bytes. Above 4096 the count runs
    // on to kRoomClasses.
    std::size_t c = 0;
    for (std::size_t room = kShortestRoom; room < length && c < kRoomClasses; room *= 2)
        ++c;
    return c;
}

// The class of a room of capacity bytes; kRoomClasses when it is outside them.
std::size_t classOf(std::size_t capacity) {
    // Rounds down, so each room filed under a class can hold that class's full size: a capacity of
    // 100 goes to class 2 (64 bytes), not 3. The last class takes 4096 to 8191 bytes.
    if (capacity < kShortestRoom) return kRoomClasses;
    std::size_t c = 0;
    for (std::size_t room = kShortestRoom * 2; room <= capacity && c < kRoomClasses; room *= 2)
        ++c;
    return c;
}

} // namespace

namespace KvTextRoom {

void reserve(std::string& text, std::size_t length) {
    if (length < kShortestRoom) return;
    const std::size_t c = classAtLeast(length);
    Rooms* r = c < kRoomClasses ? rooms() : nullptr;
    if (!r) return;
    if (r->spare[c].empty()) {
        // A new room fills its class, so that once dropped it serves texts of this length again.
        text.reserve(kShortestRoom << c);
        return;
    }
    std::vector<std::string>& spare = r->spare[c];
    // The room taken a few texts from now has mostly left the cache: it is asked for already.
    constexpr std::size_t kTakeAhead = 8;
    if (spare.size() > kTakeAhead) __builtin_prefetch(spare[spare.size() - 1 - kTakeAhead].data(), 1);
    // The swap puts the caller's string at the back, where pop_back destroys it; characters in it
    // would be lost, so text must come in empty.
    text.swap(spare.back());
    spare.pop_back();
}

void keep(std::string& text) {
    // Under AddressSanitizer nothing is kept, so a use of a dropped text is still reported.
    if (eng::kBlockCacheLimit == 0) return;
    const std::size_t c = classOf(text.capacity());
    Rooms* r = c < kRoomClasses ? rooms() : nullptr;
    if (!r) return;
    std::vector<std::string>& spare = r->spare[c];
    // The count limit rules up to 128 bytes, the byte limit beyond: 4096 rooms of 16 bytes, but
    // 128 rooms of 4096 bytes. A refused room is freed with its text.
    if (spare.size() >= kMostRooms || spare.size() * (kShortestRoom << c) >= kRoomBytes) return;
    text.clear();
    spare.push_back(std::move(text));
}

} // namespace KvTextRoom

// The cache's blocks are sized for a KvString, so a derived class of another size goes to the
// global heap. operator delete must make the same choice from the same size.
void* KvString::operator new(std::size_t size) {
    return size == sizeof(KvString) ? TextBlocks::take() : ::operator new(size);
}

void KvString::operator delete(void* block, std::size_t size) {
    if (size == sizeof(KvString)) {
        TextBlocks::give(block);
        return;
    }
    ::operator delete(block);
}

KvString::~KvString() {
    if (m_text.capacity() >= kShortestRoom) KvTextRoom::keep(m_text);
}

KvString* KvString::stringWithCString(const char* text) {
    KvString* result = new KvString(text);
    result->autorelease();
    return result;
}

KvString* KvString::format(const char* fmt, ...) {
    KvString* result = new KvString();
    result->autorelease();
    if (!fmt) return result;
    va_list args;
    va_start(args, fmt);
    // The measuring pass uses up its argument list, so it runs on a copy and args stays fresh for
    // the second pass. An error or a zero length leaves the text empty.
    va_list measure;
    va_copy(measure, args);
    int n = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (n > 0) {
        // Heap rather than stack: a reply argument can make the text arbitrarily long.
        std::vector<char> buffer(static_cast<std::size_t>(n) + 2, '\0');
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        result->m_text.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    return result;
}

KvString* KvString::substr(int pos, int len) const {
    KvString* result = new KvString();
    result->autorelease();
    // A pos equal to the size is accepted and gives an empty text too. In "abcdef", pos 4 with len
    // 10 gives "ef".
    if (pos < 0 || static_cast<std::size_t>(pos) > m_text.size() || len <= 0) return result;
    result->m_text = m_text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(len));
    return result;
}

KvString* KvString::trimStart() {
    // Blanks are counted first and erased in one call, so the rest of the text moves down only
    // once.
    std::size_t start = 0;
    while (start < m_text.size() && isBlank(m_text[start]))
        ++start;
    if (start > 0) m_text.erase(0, start);
    return this;
}

KvString* KvString::trimEnd() {
    std::size_t end = m_text.size();
    while (end > 0 && isBlank(m_text[end - 1]))
        --end;
    m_text.resize(end);
    return this;
}

KvString* KvString::trimEnd(const char* chars) {
    if (!chars) return this;
    std::size_t width = std::strlen(chars);
    if (width == 0) return this;
    while (m_text.size() >= width) {
        // With "," on "1,2,,": the last comma is at 4 of 5 characters and goes, then the one at 3;
        // in "1,2" the last comma is at 1, not at the end, so the loop stops.
        std::size_t last = m_text.find_last_of(chars);
        if (last == std::string::npos || last != m_text.size() - width) break;
        m_text.erase(last);
    }
    return this;
}

KvString* KvString::trim(char c) {
    // A text made only of c is emptied by this first pass, and the second then finds nothing to
    // do.
    std::size_t start = 0;
    while (start < m_text.size() && m_text[start] == c)
        ++start;
    if (start > 0) m_text.erase(0, start);
    std::size_t end = m_text.size();
    while (end > 0 && m_text[end - 1] == c)
        --end;
    m_text.resize(end);
    return this;
}

KvString* KvString::replace(const char* pattern, const char* text) {
    if (!pattern || !*pattern) return this;
    if (!text) text = "";
    std::size_t found = m_text.find(pattern);
    if (found == std::string::npos) return this;
    std::size_t patternLength = std::strlen(pattern);
    std::string out;
    out.reserve(m_text.size());
    // The search resumes behind each match in the untouched original, so inserted text is never
    // searched: "aa" with "a" replaced by "aa" gives "aaaa" and ends. As m_text changes only at
    // the final swap, pattern and text may point into it.
    std::size_t from = 0;
    while (found != std::string::npos) {
        out.append(m_text, from, found - from);
        out.append(text);
        from = found + patternLength;
        found = m_text.find(pattern, from);
    }
    out.append(m_text, from, std::string::npos);
    m_text.swap(out);
    return this;
}

KvString* KvString::append(unsigned short n) {
    m_text += std::to_string(n);
    return this;
}

bool KvString::isEqualToString(const char* s, bool ignoreCase) const {
    if (!s) return false;
    if (!ignoreCase) return m_text == s;
    std::size_t length = std::strlen(s);
    // Equal lengths are required before the loop, which keeps s[i] within s.
    if (length != m_text.size()) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (lowerAscii(m_text[i]) != lowerAscii(s[i])) return false;
    return true;
}

unsigned KvString::getHash() const {
    // Each step multiplies by 131 and adds the byte, wrapping at 32 bits: "ab" gives 97 * 131 + 98
    // = 12805. Bytes count as 0 to 255 whether or not char is signed, and the cleared top bit
    // keeps the result within a positive int.
    std::uint32_t h = 0;
    for (unsigned char b : m_text)
        h = h * 131u + b;
    return h & 0x7FFFFFFFu;
}

// "a,,b" gives "a", "", "b", or "a", "b" with skipEmpty. skipEmpty does not reach the last piece:
// "a," still ends with an empty one. A null or empty sep gives the whole text as one piece.
eng::Array* KvString::splite(const char* sep, bool skipEmpty) const {
    eng::Array* result = eng::Array::create();
    if (m_text.empty()) return result;
    std::size_t sepLength = sep ? std::strlen(sep) : 0;
    std::size_t from = 0;
    if (sepLength > 0) {
        std::size_t found = m_text.find(sep, from);
        while (found != std::string::npos) {
            if (found > from || !skipEmpty) {
                KvString* piece = new KvString(m_text.substr(from, found - from));
                result->addObject(piece);
                piece->release();
            }
            from = found + sepLength;
            found = m_text.find(sep, from);
        }
    }
    KvString* last = new KvString(m_text.substr(from));
    result->addObject(last);
    last->release();
    return result;
}

int KvString::spliteToSet(const char* text, std::set<std::string>* out, char sep) {
    if (!text || !out) return 0;
    int met = 0;
    const char* start = text;
    for (const char* p = text;; ++p) {
        // Empty pieces between separators are inserted and counted, but an empty one at the end is
        // not: "a;;b" returns 3, "a;" returns 1, and "a;b;a" returns 3 while adding two entries.
        // The set is not cleared first.
        if (*p == sep && *p != '\0') {
            out->insert(std::string(start, p));
            ++met;
            start = p + 1;
        } else if (*p == '\0') {
            if (p > start) {
                out->insert(std::string(start, p));
                ++met;
            }
            break;
        }
    }
    return met;
}

KvString* KvString::join(std::set<unsigned short>* numbers, char sep) {
    return joinNumbers(numbers, sep);
}

KvString* KvString::join(std::vector<unsigned short>* numbers, char sep) {
    return joinNumbers(numbers, sep);
}

void spliteStr(const char* text, std::vector<std::string>& out, char sep) {
    // Null is read as an empty text, so out grows by at least one piece on each call; "a;" adds
    // "a" and "".
    if (!text) text = "";
    const char* start = text;
    for (const char* p = text; *p; ++p) {
        if (*p == sep) {
            out.emplace_back(start, p);
            start = p + 1;
        }
    }
    out.emplace_back(start);
}

std::vector<std::string> strCut(const std::string& text, const char* seps) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    if (!seps) seps = "";
    std::size_t from = 0;
    // Neighbouring separators give an empty piece between them, and a final one gives an empty
    // last piece. With null or empty seps nothing matches and the whole text is the single piece.
    std::size_t found = text.find_first_of(seps, from);
    while (found != std::string::npos) {
        pieces.push_back(text.substr(from, found - from));
        from = found + 1;
        found = text.find_first_of(seps, from);
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

eng::Color3B dwordToRGB(unsigned long long v) {
    // The casts to eight bits drop everything above the red byte: 0xFF8040 gives 255, 128, 64, and
    // so does 0x12FF8040.
    auto low = static_cast<std::uint32_t>(v);
    return eng::Color3B(static_cast<std::uint8_t>(low >> 16), static_cast<std::uint8_t>(low >> 8),
                        static_cast<std::uint8_t>(low));
}

int itoa(unsigned int n, char* buf) {
    if (!buf) return 0;
    // Values above 2147483647 come out negative: 4294967295 writes "-1". The longest output,
    // "-2147483648", takes 11 characters and the terminating zero.
    return std::sprintf(buf, "%d", static_cast<int>(n));
}

} // namespace Korvane
