// Giving back the pre-scan's placeholders: three passes define it; one pass over the few places that
// may hold one gives the same text without copying the whole of it three times.
#include "frame/KvJsonEscapes.h"

namespace Korvane {
namespace KvJsonEscapes {

namespace {

struct Placeholder {
    const char* text;
    std::size_t length;
    char with;
};

// In the order the pre-scan's own steps give them back.
constexpr Placeholder kPlaceholders[] = {{kSlash, 9, '\\'}, {kQuote1, 10, '\''}, {kQuote2, 10, '"'}};

// Every occurrence of pattern present before the call replaced once, left to right.
void replaceAll(std::string& text, const char* pattern, std::size_t patternLength, char with) {
    std::size_t found = text.find(pattern, 0, patternLength);
    if (found == std::string::npos) return;
    std::size_t to = found;
    std::size_t from = found;
    while (found != std::string::npos) {
        if (from != to) std::memmove(&text[to], &text[from], found - from);
        to += found - from;
        text[to++] = with;
        from = found + patternLength;
        found = text.find(pattern, from, patternLength);
    }
    std::memmove(&text[to], &text[from], text.size() - from);
    text.resize(to + text.size() - from);
}

// A place where a placeholder stands in the caller's text, and which of them.
struct Match {
    std::size_t at = 0;
    unsigned char kind = 0;
    bool chosen = false;
};

constexpr std::size_t kMostMatches = 32;

} // namespace

void assignRestoredInPasses(std::string& out, const char* s, std::size_t n) {
    out.assign(s, n);
    for (const Placeholder& p : kPlaceholders)
        replaceAll(out, p.text, p.length, p.with);
}

// A character given back is none of the placeholders' own characters, so a later pass finds exactly
// the placeholders of the first text that no earlier pass took a byte of, in the same order. The
// passes are therefore replayed on the places alone: each kind in turn takes, left to right, those
// of its places that overlap none taken before.
void assignRestored(std::string& out, const char* s, std::size_t n) {
    Match matches[kMostMatches];
    std::size_t count = 0;
    const char* end = s + n;
    for (const char* p = s; p + 9 <= end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '#', static_cast<std::size_t>(end - p)));
        if (!p || p + 9 > end) break;
        if (p[1] != '(') continue;
        for (unsigned char kind = 0; kind < 3; ++kind) {
            const Placeholder& placeholder = kPlaceholders[kind];
            if (static_cast<std::size_t>(end - p) < placeholder.length ||
                std::memcmp(p, placeholder.text, placeholder.length) != 0)
                continue;
            if (count == kMostMatches) {
                assignRestoredInPasses(out, s, n);
                return;
            }
            matches[count++] = {static_cast<std::size_t>(p - s), kind, false};
            break;
        }
    }
    if (count == 0) {
        out.clear();
        out.append(s, n);
        return;
    }
    const auto overlaps = [&](std::size_t a, std::size_t b) {
        const std::size_t aEnd = matches[a].at + kPlaceholders[matches[a].kind].length;
        const std::size_t bEnd = matches[b].at + kPlaceholders[matches[b].kind].length;
        return matches[a].at < bEnd && matches[b].at < aEnd;
    };
    for (unsigned char kind = 0; kind < 3; ++kind) {
        for (std::size_t i = 0; i < count; ++i) {
            if (matches[i].kind != kind) continue;
            bool free = true;
            for (std::size_t j = 0; j < count && free; ++j)
                free = !(matches[j].chosen && overlaps(i, j));
            matches[i].chosen = free;
        }
    }
    out.clear();
    out.reserve(n);
    std::size_t from = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!matches[i].chosen) continue;
        out.append(s + from, matches[i].at - from);
        out.push_back(kPlaceholders[matches[i].kind].with);
        from = matches[i].at + kPlaceholders[matches[i].kind].length;
    }
    out.append(s + from, n - from);
}

} // namespace KvJsonEscapes
} // namespace Korvane
