// The pre-scan and the shallow scans of the JSON reader: the reading every result is defined by.
#include "frame/KvJsonScan.h"

#include "frame/KvJsonBytes.h"
#include "frame/KvJsonEscapes.h"
#include "frame/KvJsonMembers.h"
#include "frame/KvJsonTexts.h"
#include "frame/KvString.h"
#include "frame/KvTextRoom.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace Korvane {
namespace KvJsonScan {

namespace {

using KvJsonBytes::bytesEqual;
using KvJsonBytes::findByte;
using KvJsonBytes::kEveryByte;
using KvJsonBytes::kTopBits;
using KvJsonEscapes::isBlank;

// Byte classes of the scans. Plain bytes never change the scan's state, so runs of them are skipped
// without looking further; a lead byte of a UTF-8 sequence stands for its whole sequence.
enum ByteClass : unsigned char { Plain = 0, Structure = 1, Quote = 2, Lead = 3 };

struct ByteTables {
    unsigned char kind[256] = {};
    // The same away from the object's own level, where colons and commas change nothing.
    unsigned char nestedKind[256] = {};
    unsigned char sequence[256] = {};

    ByteTables() {
        for (int b = 0; b < 256; ++b) {
            sequence[b] = b >= 0xFC ? 6 : b >= 0xF8 ? 5 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (sequence[b] > 1) kind[b] = Lead;
        }
        for (unsigned char b : {'[', ']', '{', '}', ':', ','})
            kind[b] = Structure;
        kind[static_cast<unsigned char>('"')] = Quote;
        kind[static_cast<unsigned char>('\'')] = Quote;
        for (int b = 0; b < 256; ++b)
            nestedKind[b] = kind[b];
        nestedKind[static_cast<unsigned char>(':')] = Plain;
        nestedKind[static_cast<unsigned char>(',')] = Plain;
    }
};

const ByteTables& tables() {
    static const ByteTables t;
    return t;
}

// A structure byte outside quotes moves the bracket or the brace depth; a comma or a colon moves
// neither. Both scans take this step, so they count depth alike.
inline void stepDepth(unsigned char b, long& bracket, long& brace) {
    if (b == '[') {
        ++bracket;
    } else if (b == ']') {
        --bracket;
    } else if (b == '{') {
        ++brace;
    } else if (b == '}') {
        --brace;
    }
}

// The first "array" in [s, s + n), or null. Looks for its rarer last letter first.
const char* findArrayWord(const char* s, std::size_t n) {
    if (n < 5) return nullptr;
    const char* end = s + n;
    for (const char* p = s + 4; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, 'y', static_cast<std::size_t>(end - p)));
        if (!p) return nullptr;
        if (std::memcmp(p - 4, "arra", 4) == 0) return p - 4;
    }
    return nullptr;
}

// Where a member's or element's raw text lies: trimmed, and when a quoted part was seen, stripped of
// that quote character at both ends; restore when its escaped characters must be given back.
struct ValueSpan {
    std::size_t from = 0;
    std::size_t to = 0;
    bool restore = false;
};

ValueSpan valueSpan(const char* text, std::size_t from, std::size_t to, bool quoted, char quote) {
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    // A nested object or array keeps its placeholders: its own read gives them back in its own
    // quoted values, where a bare quote would end the inner string early.
    const bool nested = from < to && (text[from] == '{' || text[from] == '[');
    if (quoted) {
        while (from < to && text[from] == quote)
            ++from;
        while (to > from && text[to - 1] == quote)
            --to;
    }
    return {from, to, quoted && !nested && KvJsonEscapes::hasPlaceholder(text + from, to - from)};
}

void valueText(std::string& out, const char* text, std::size_t from, std::size_t to, bool quoted,
               char quote) {
    const ValueSpan span = valueSpan(text, from, to, quoted, quote);
    if (span.restore) {
        KvJsonEscapes::assignRestored(out, text + span.from, span.to - span.from);
    } else {
        out.assign(text + span.from, span.to - span.from);
    }
}

// A new text, owned once by the caller (who hands it to its container).
KvString* rawValue(const char* text, std::size_t from, std::size_t to, bool quoted, char quote) {
    auto* value = new KvString();
    if (to - from > value->m_text.capacity()) KvTextRoom::reserve(value->m_text, to - from);
    valueText(value->m_text, text, from, to, quoted, quote);
    return value;
}

// Where the walk through a quoted part that starts at from stops: on its own quote, or at n or past
// it. The walk steps one byte at a time, and a lead byte (0xC0 and above) steps over its whole
// sequence, so a quote inside one does not end the part. Eight bytes are looked at together: a word
// without the quote or a lead byte is crossed in one step.
std::size_t quotedEnd(const char* s, std::size_t from, std::size_t n, char open, const ByteTables& t) {
    const std::uint64_t quotes = kEveryByte * static_cast<unsigned char>(open);
    std::size_t i = from;
    while (i + 8 <= n) {
        std::uint64_t word;
        std::memcpy(&word, s + i, 8);
        const std::uint64_t stops = bytesEqual(word, quotes) | (word & (word << 1) & kTopBits);
        if (!stops) {
            i += 8;
            continue;
        }
        i += static_cast<std::size_t>(__builtin_ctzll(stops)) / 8;
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == static_cast<unsigned char>(open)) return i;
        i += t.sequence[b];
    }
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == static_cast<unsigned char>(open)) return i;
        i += t.sequence[b];
    }
    return i;
}

// The pre-scan's text: trimmed, CR and LF escapes first, then the escaped backslash, apostrophe and
// double quote as placeholders, then the server's bare word for an empty array. One pass gives the
// same text as the steps one after the other: no step makes a match for a later one.
bool needsRewrite(const char* s, std::size_t n) {
    // A backslash before any other character stays as it is, so a text already pre-scanned once (a
    // nested text read again) is left alone without a copy.
    const char* end = s + n;
    if (n < 64) {
        // Short texts, most of a report's: one plain pass costs less than two library searches.
        for (const char* p = s; p < end; ++p) {
            const char c = *p;
            if (c == '\\' && p + 1 < end) {
                const char next = p[1];
                if (next == 'r' || next == 'n' || next == '\\' || next == '\'' || next == '"') return true;
            } else if (c == 'y' && p - s >= 4 && std::memcmp(p - 4, "arra", 4) == 0) {
                return true;
            }
        }
        return false;
    }
    for (const char* p = s; p < end;) {
        const auto* slash = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        if (!slash || slash + 1 >= end) break;
        const char next = slash[1];
        if (next == 'r' || next == 'n' || next == '\\' || next == '\'' || next == '"') return true;
        p = slash + 1;
    }
    return findArrayWord(s, n) != nullptr;
}

void rewrite(const char* s, std::size_t n, std::string& out) {
    out.clear();
    out.reserve(n + n / 8 + 16);
    const char* end = s + n;
    const char* word = findArrayWord(s, n);
    const char* p = s;
    // Both searches are kept until passed, so a long text with many words is not searched anew
    // from each one.
    const auto* slash = static_cast<const char*>(std::memchr(p, '\\', n));
    while (p < end) {
        if (slash && slash < p)
            slash = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p)));
        if (word && word < p) word = findArrayWord(p, static_cast<std::size_t>(end - p));
        const char* stop = slash ? slash : end;
        if (word && word < stop) {
            out.append(p, static_cast<std::size_t>(word - p));
            out.append("[]");
            p = word + 5;
            word = findArrayWord(p, static_cast<std::size_t>(end - p));
            continue;
        }
        out.append(p, static_cast<std::size_t>(stop - p));
        if (!slash) break;
        p = slash;
        const std::size_t left = static_cast<std::size_t>(end - p);
        const char next = left > 1 ? p[1] : '\0';
        if (left > 1 && next == 'r') {
            out.push_back('\r');
            p += 2;
        } else if (left > 1 && next == 'n') {
            out.push_back('\n');
            p += 2;
        } else if (left > 1 && next == '\\') {
            // The second backslash belongs to a CR or LF escape, which is replaced first.
            if (left > 2 && (p[2] == 'r' || p[2] == 'n')) {
                out.push_back('\\');
                ++p;
            } else {
                out.append(KvJsonEscapes::kSlash);
                p += 2;
            }
        } else if (left > 1 && next == '\'') {
            out.append(KvJsonEscapes::kQuote1);
            p += 2;
        } else if (left > 1 && next == '"') {
            out.append(KvJsonEscapes::kQuote2);
            p += 2;
        } else {
            out.push_back('\\');
            ++p;
        }
    }
}

void trimView(const char*& s, std::size_t& n) {
    while (n > 0 && isBlank(*s)) {
        ++s;
        --n;
    }
    while (n > 0 && isBlank(s[n - 1]))
        --n;
}

} // namespace

void prescanView(const char*& s, std::size_t& n, std::string& scratch) {
    trimView(s, n);
    if (!needsRewrite(s, n)) return;
    rewrite(s, n, scratch);
    s = scratch.data();
    n = scratch.size();
}

std::string& scratchText() {
    thread_local std::string scratch;
    return scratch;
}

void scanObject(const char* s, std::size_t n, eng::Dictionary* result) {
    const ByteTables& t = tables();
    long bracket = 0;
    long brace = 0;
    bool keyMode = true;
    bool keyQuoted = false;
    char keyQuote = 0;
    bool valueQuoted = false;
    char valueQuote = 0;
    std::size_t memberStart = 1;
    std::size_t valueStart = 0;
    KvJsonMembers& members = KvJsonMembers::scratch();
    std::string* restoredKey = nullptr;
    const char* keyText = nullptr;
    std::size_t keyLength = 0;

    // A quoted part: only its own quote ends it; lead bytes still stand for their sequence. Gives
    // the position after the closing quote, n or more when there is none.
    std::size_t i = 0;
    auto skipQuoted = [&](unsigned char open) {
        if (keyMode) {
            keyQuoted = true;
            keyQuote = static_cast<char>(open);
        } else {
            valueQuoted = true;
            valueQuote = static_cast<char>(open);
        }
        const std::size_t close = quotedEnd(s, i + 1, n, static_cast<char>(open), t);
        return close >= n ? close : close + 1; // nothing else happens on the closing quote
    };

    while (i < n) {
        if (bracket != 0 || brace != 1) {
            // Away from the object's own level (inside a nested value, or before the object
            // opens) only brackets, braces, quoted parts and lead bytes count, and a closing brace
            // matters only where it may end the object: a shorter walk until the level returns.
            while (i < n) {
                const auto b = static_cast<unsigned char>(s[i]);
                const unsigned char kind = t.nestedKind[b];
                if (kind == Plain) {
                    ++i;
                } else if (kind == Lead) {
                    i += t.sequence[b];
                } else if (kind == Quote) {
                    i = skipQuoted(b);
                } else {
                    // Only brackets and braces count here; a closing brace that may end the object
                    // is left to the full step below.
                    if (b == '}' && !keyMode && brace == 1) break;
                    stepDepth(b, bracket, brace);
                    ++i;
                    if (bracket == 0 && brace == 1) break;
                }
            }
            if (i >= n) break;
            if (bracket == 0 && brace == 1) continue;
        }
        auto b = static_cast<unsigned char>(s[i]);
        unsigned char kind = t.kind[b];
        if (kind == Plain) {
            ++i;
            continue;
        }
        if (kind == Lead) {
            i += t.sequence[b];
            continue;
        }
        if (kind == Quote) {
            i = skipQuoted(b);
            continue;
        }
        stepDepth(b, bracket, brace);
        if (keyMode) {
            if (b == ':' && bracket == 0 && brace == 1) {
                // The key is read in place unless escapes must be given back.
                const ValueSpan span =
                    valueSpan(s, memberStart <= i ? memberStart : i, i, keyQuoted, keyQuote);
                if (span.restore) {
                    // Its own room: the member goes in at the end of the scan, with the others.
                    if (!restoredKey) restoredKey = &members.keyRoom();
                    KvJsonEscapes::assignRestored(*restoredKey, s + span.from, span.to - span.from);
                    keyText = restoredKey->data();
                    keyLength = restoredKey->size();
                } else {
                    keyText = s + span.from;
                    keyLength = span.to - span.from;
                }
                valueStart = i + 1;
                keyMode = false;
                valueQuoted = false;
            }
        } else if ((b == ',' && bracket == 0 && brace == 1) || (b == '}' && brace == 0)) {
            KvString* value =
                i == valueStart ? new KvString() : rawValue(s, valueStart, i, valueQuoted, valueQuote);
            members.add(keyText, keyLength, value);
            restoredKey = nullptr;
            if (b == '}') break;
            memberStart = i + 1;
            keyMode = true;
            keyQuoted = false;
        }
        ++i;
    }
    members.fill(result);
}

namespace {

// The array scan reads byte by byte, without the object scan's UTF-8 skipping. Each element's span
// goes to add(from, to, quoted, quote).
template <typename Add> void scanElements(const char* s, std::size_t n, Add add) {
    const ByteTables& t = tables();
    long bracket = 0;
    long brace = 0;
    bool quoted = false;
    char elementQuote = 0;
    std::size_t start = 1;

    std::size_t i = 0;
    while (i < n) {
        auto b = static_cast<unsigned char>(s[i]);
        unsigned char kind = t.kind[b];
        if (kind == Plain || kind == Lead) {
            ++i;
            continue;
        }
        if (kind == Quote) {
            const char open = static_cast<char>(b);
            quoted = true;
            elementQuote = open;
            const char* close = findByte(s, i + 1, n, open);
            if (!close) break;
            i = static_cast<std::size_t>(static_cast<const char*>(close) - s) + 1;
            continue;
        }
        stepDepth(b, bracket, brace);
        if ((b == ',' && bracket == 1 && brace == 0) || (b == ']' && bracket == 0)) {
            if (i > start) add(start, i, quoted, elementQuote);
            if (b == ']') break;
            start = i + 1;
            quoted = false;
        }
        ++i;
    }
}

} // namespace

void scanArray(const char* s, std::size_t n, eng::Array* out) {
    scanElements(s, n, [&](std::size_t from, std::size_t to, bool quoted, char quote) {
        out->adoptObject(rawValue(s, from, to, quoted, quote));
    });
}

void scanArray(const char* s, std::size_t n, KvJsonTexts& out) {
    scanElements(s, n, [&](std::size_t from, std::size_t to, bool quoted, char quote) {
        valueText(out.append(), s, from, to, quoted, quote);
    });
}

void prescan(std::string& text) {
    const char* s = text.data();
    std::size_t n = text.size();
    trimView(s, n);
    if (needsRewrite(s, n)) {
        // The old text's buffer stays behind as the next rewrite's room.
        std::string& out = scratchText();
        rewrite(s, n, out);
        text.swap(out);
        // Room for the next rewrite, not a hold on the largest text ever read.
        if (out.capacity() > (4u << 20)) std::string().swap(out);
    } else if (n != text.size()) {
        const std::size_t from = static_cast<std::size_t>(s - text.data());
        text.erase(from + n);
        text.erase(0, from);
    }
}

} // namespace KvJsonScan
} // namespace Korvane
