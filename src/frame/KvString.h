// The game's reference-counted text object and the small text helpers that read the server's
// separated fields. Bytes are kept as received (UTF-8, never converted). Creators, `format`,
// `substr`, `splite` and the joiners return autoreleased objects. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"

#include <cstddef>

#include <set>
#include <string>
#include <vector>

namespace eng {
class Array;
}

namespace Korvane {

class KvString : public eng::Ref {
public:
    KvString() = default;
    explicit KvString(const std::string& text) : m_text(text) {}
    // A null pointer gives an empty text.
    explicit KvString(const char* text) : m_text(text ? text : "") {}
    // A copy of length bytes at text.
    KvString(const char* text, std::size_t length) : m_text(text, length) {}
    ~KvString() override;

    // Texts are made and dropped by the thousand per reply: their blocks are recycled.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    static KvString* stringWithCString(const char* text);
    // printf-style; the result is never cut, however long. Server texts go in as arguments, never
    // as the format.
    static KvString* format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    const char* getCString() const { return m_text.c_str(); }
    unsigned length() const { return static_cast<unsigned>(m_text.size()); }

    // An out-of-range position gives an empty text; a length past the end stops at the end.
    KvString* substr(int pos, int len) const;

    // Spaces, tabs, CR and LF.
    KvString* trimStart();
    KvString* trimEnd();
    // With a one-character set: removes every trailing repetition of that character.
    KvString* trimEnd(const char* chars);
    // Leading repetitions of c, then trailing ones.
    KvString* trim(char c);
    // Each occurrence present before the call is replaced exactly once; an empty pattern does nothing.
    KvString* replace(const char* pattern, const char* text);
    KvString* append(unsigned short n);

    bool isEqualToString(const char* s, bool ignoreCase = false) const;
    unsigned getHash() const;

    // Array of KvString: the pieces between occurrences of sep; the piece after the last separator
    // is always there. An empty text gives an empty array.
    eng::Array* splite(const char* sep, bool skipEmpty) const;
    // Returns the number of pieces met, folded duplicates included.
    static int spliteToSet(const char* text, std::set<std::string>* out, char sep);
    static KvString* join(std::set<unsigned short>* numbers, char sep);
    static KvString* join(std::vector<unsigned short>* numbers, char sep);

    std::string m_text;
};

// Appends (never clears) the pieces of text between occurrences of sep, empty ones included, and
// always the piece after the last separator: an empty text appends one empty piece.
void spliteStr(const char* text, std::vector<std::string>& out, char sep);
// Any character of seps separates; an empty text gives no pieces.
std::vector<std::string> strCut(const std::string& text, const char* seps);
// The low 32 bits as 0xRRGGBB.
eng::Color3B dwordToRGB(unsigned long long v);
// Writes n with "%d" into the caller's buffer (at least 12 bytes) and returns the character count.
int itoa(unsigned int n, char* buf);

} // namespace Korvane
