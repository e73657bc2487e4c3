// The placeholders the JSON reader's pre-scan puts in for escaped backslashes, apostrophes and
// double quotes, and giving them back. Shared by the shallow scans and the one-scan document, so both
// give a quoted text back the same way.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace Korvane {
namespace KvJsonEscapes {

constexpr const char* kSlash = "#(SLASH)#";
constexpr const char* kQuote1 = "#(QUOTE1)#";
constexpr const char* kQuote2 = "#(QUOTE2)#";

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every occurrence of pattern present before the call replaced once, left to right.
inline void replaceAll(std::string& text, const char* pattern, std::size_t patternLength, char with) {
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

// out becomes s with the escaped characters given back, one placeholder after the other as the
// pre-scan's own order has it.
inline void assignRestored(std::string& out, const char* s, std::size_t n) {
    out.assign(s, n);
    replaceAll(out, kSlash, 9, '\\');
    replaceAll(out, kQuote1, 10, '\'');
    replaceAll(out, kQuote2, 10, '"');
}

// Whether s may hold a placeholder: its opening "#(" somewhere, in a text long enough for one.
inline bool hasPlaceholder(const char* s, std::size_t n) {
    if (n < 9) return false;
    const char* end = s + n - 1;
    for (const char* p = s; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '#', static_cast<std::size_t>(end - p)));
        if (!p) return false;
        if (p[1] == '(') return true;
    }
    return false;
}

// A quoted text as the reader hands it out: given back when it holds placeholders, else as it is.
inline void assignQuoted(std::string& out, const char* s, std::size_t n) {
    if (hasPlaceholder(s, n)) {
        assignRestored(out, s, n);
    } else {
        out.assign(s, n);
    }
}

} // namespace KvJsonEscapes
} // namespace Korvane
